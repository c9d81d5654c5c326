#pragma once
#include <QByteArray>
#include <QMarginsF>
#include <functional>

namespace frame {

// The print scheduler's side of printing, through its client library, lives in a module of its
// own, `frame_print_queue` beside the programs, that a program loads on its first print: a
// program starts without the client's libraries and contacts no scheduler before a print.

// Makes the page to print as a PDF document on A4 paper, given the margins (points) that the
// printer cannot print on; empty when it cannot be made.
using PdfPage = std::function<QByteArray(const QMarginsF& unprintable)>;

// The module's entry point: extern "C" bool framePrintOnDefaultQueue(const frame::PdfPage&),
// which sends the page as one job to the default destination and tells whether the scheduler took
// the job and it has not failed. It gives up within a few seconds when the scheduler does not
// answer.
inline constexpr char printQueueEntry[] = "framePrintOnDefaultQueue";
using PrintOnDefaultQueue = bool (*)(const PdfPage& page);

} // namespace frame
