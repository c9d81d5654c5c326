// The module `frame_print_queue`: one page as one job on the default destination, through the
// print scheduler's client library, with every wait for the scheduler bounded, so that a
// scheduler that has stopped answering cannot hold the window.
#include "print_queue.h"

#include <QDeadlineTimer>
#include <cups/cups.h>
#include <memory>

namespace frame {

namespace {

// The whole exchange, from connecting to reading the job's state back, gives up after this; a
// scheduler that answers at all takes a few tens of milliseconds for it.
constexpr int deadlineMs = 3000;
// How often a wait for the scheduler looks at the deadline.
constexpr double pollSeconds = 0.1;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

// Asked by the client library each time a wait for the scheduler has lasted pollSeconds: go on
// waiting until the deadline.
int beforeDeadline(http_t*, void* deadline)
{
    return static_cast<const QDeadlineTimer*>(deadline)->hasExpired() ? 0 : 1;
}

bool succeeded(ipp_status_t status)
{
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// The margins that the destination cannot print on A4, points; none when it names none (a raw
// queue).
QMarginsF unprintableOnA4(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    cups_size_t size;
    if (!cupsGetDestMediaByName(http, dest, info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return {};
    const auto points = [](int hundredthsOfMm) { return hundredthsOfMm * 72.0 / 2540.0; };
    return {points(size.left), points(size.top), points(size.right), points(size.bottom)};
}

// The state of a job just sent; 0 when the scheduler does not tell it.
int jobState(http_t* http, cups_dest_t* dest, int jobId)
{
    const char* printer = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (!printer)
        return 0;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    const std::unique_ptr<ipp_t, IppDelete> response(cupsDoRequest(http, request, "/jobs/"));
    if (!response || !succeeded(ippGetStatusCode(response.get())))
        return 0;
    ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    return state ? ippGetInteger(state, 0) : 0;
}

bool printOnDefaultQueue(const PdfPage& page)
{
    QDeadlineTimer deadline(deadlineMs);
    const std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, deadlineMs, nullptr));
    if (!http)
        return false;
    httpSetTimeout(http.get(), pollSeconds, beforeDeadline, &deadline);
    const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest)
        return false;
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info)
        return false;
    const QByteArray pdf = page(unprintableOnA4(http.get(), dest.get(), info.get()));
    if (pdf.isEmpty())
        return false;

    // The paper the page is made for, named as the toolkit's own print engine names it.
    cups_option_t* options = nullptr;
    const int optionCount = cupsAddOption("media", "A4", 0, &options);
    int jobId = 0;
    const ipp_status_t created =
        cupsCreateDestJob(http.get(), dest.get(), info.get(), &jobId, nullptr, optionCount, options);
    cupsFreeOptions(optionCount, options);
    // A queue that does not accept jobs refuses it here.
    if (!succeeded(created) || jobId <= 0)
        return false;
    if (cupsStartDestDocument(http.get(), dest.get(), info.get(), jobId, nullptr, CUPS_FORMAT_PDF, 0, nullptr, 1) !=
            HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size())) != HTTP_STATUS_CONTINUE ||
        !succeeded(cupsFinishDestDocument(http.get(), dest.get(), info.get())))
        return false;
    // Held, pending in a paused queue, printing or done is printed; canceled or aborted is not,
    // and neither is a state the scheduler does not tell.
    const int state = jobState(http.get(), dest.get(), jobId);
    return state >= IPP_JSTATE_PENDING && state != IPP_JSTATE_CANCELED && state != IPP_JSTATE_ABORTED;
}

} // namespace

} // namespace frame

extern "C" Q_DECL_EXPORT bool framePrintOnDefaultQueue(const frame::PdfPage& page)
{
    return frame::printOnDefaultQueue(page);
}
