/*
 * Walks the edition list until one matches program and language code and also has the text. When
 * none does, it reports the lookup on stderr and exits with status 1, so callers need no fallback.
 */
#include "edition_texts.h"

#include "frame/edition.h"

#include <cstdio>
#include <cstdlib>

namespace assetgen {

QString editionText(const char* program, const char* code, const char* screen, const char* control)
{
    for (const frame::Edition& e : frame::editions())
        if (e.program == QLatin1String(program) && frame::langCode(e.lang) == QLatin1String(code))
            if (const auto text = e.text(QString::fromLatin1(screen), QString::fromLatin1(control)))
                return *text;
    std::fprintf(stderr, "assetgen: the %s edition \"%s\" has no text for %s.%s\n", program, code, screen, control);
    std::exit(1);
}

} // namespace assetgen
