#include "cli/locale_grouping.h"

#include <iconv.h>
#include <langinfo.h>
#include <cerrno>
#include <clocale>
#include <cstring>

#include "cli/utf8_text.h"

namespace mernix::cli {

namespace {

bool isUtf8Name(const char* charset) {
    return std::strcmp(charset, "UTF-8") == 0 || std::strcmp(charset, "utf8") == 0 ||
           std::strcmp(charset, "UTF8") == 0 || std::strcmp(charset, "utf-8") == 0;
}

}  // namespace

std::string toUtf8(std::string_view text, const char* charset) {
    if (text.empty()) return {};
    if (charset == nullptr || *charset == '\0' || isUtf8Name(charset)) {
        return validUtf8(text) == text ? std::string(text) : std::string();
    }
    iconv_t cd = iconv_open("UTF-8", charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string in(text);
    char out[64];
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return {};
    return std::string(out, static_cast<std::size_t>(outPtr - out));
}

std::string localeGroupSeparator() {
    if (std::setlocale(LC_ALL, "") == nullptr) {
        // Some category names a locale that is not installed, and glibc
        // then changes none: take the two that matter here one by one. A
        // category that still fails stays "C", which groups nothing.
        std::setlocale(LC_NUMERIC, "");
        std::setlocale(LC_CTYPE, "");
    }
    const std::lconv* conv = std::localeconv();
    const std::string separator = conv && conv->thousands_sep ? conv->thousands_sep : "";
    std::string result = toUtf8(separator, nl_langinfo(CODESET));
    std::setlocale(LC_ALL, "C");
    return result;
}

}  // namespace mernix::cli
