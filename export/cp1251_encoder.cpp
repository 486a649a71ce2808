#include "export/cp1251_encoder.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace mernix {
namespace {

// Length of the UTF-8 sequence that starts with lead, or 1 for a byte that
// cannot start one (it is then replaced on its own).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

class Converter {
public:
    Converter() : handle_(iconv_open("WINDOWS-1251", "UTF-8")) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert UTF-8 to WINDOWS-1251");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string convert(std::string_view utf8) {
        std::string out;
        // One output byte per character: never more bytes than the input has.
        out.resize(utf8.size());
        char* in = const_cast<char*>(utf8.data());  // iconv's interface is not const-correct
        std::size_t inLeft = utf8.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            if (iconv(handle_, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
            if (errno != EILSEQ && errno != EINVAL)
                throw std::runtime_error("iconv failed while converting to WINDOWS-1251");
            // A character Windows-1251 lacks, a malformed or a cut-off sequence.
            // One "?" for the lead byte and the continuation bytes that follow
            // it, so a cut-off sequence is one character, not several.
            const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(*in)), inLeft);
            std::size_t skip = 1;
            while (skip < length && isContinuation(in[skip])) ++skip;
            *outPtr++ = '?';
            --outLeft;
            in += skip;
            inLeft -= skip;
        }
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    static bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

    iconv_t handle_;
};

}  // namespace

std::string toWindows1251(std::string_view utf8) {
    Converter converter;
    return converter.convert(utf8);
}

}  // namespace mernix
