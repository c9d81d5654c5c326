// The editions' own texts, for pictures that repeat one of them: a picture that shows a window
// caption or a label's words takes them from here, so they stand in one place only.
#pragma once
#include <QString>

namespace assetgen {

// The text that an edition gives a control of a screen ("" names the window caption):
// `program` is "course", "puzzle" or "launcher", `code` a language code of picture names
// ("tk", "uz", "ru", "kz", "qq"). The generator stops when the edition has no such text.
// Look texts up while drawing (in the paint function), not while registering pictures.
QString editionText(const char* program, const char* code, const char* screen, const char* control = "");

} // namespace assetgen
