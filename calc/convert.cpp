#include "calc/convert.h"

#include "calc/ext_core.h"

namespace kordax {

Real StrToReal(std::string_view s) {
    return detail::StrToReal<Ext>(s);
}

std::string RealToStr(Real x, int width, int decimals) {
    char buf[kMaxText];
    return std::string(buf, detail::RealToStr<Ext>(x.value(), width, decimals, buf));
}

std::size_t RealToStr(Real x, int width, int decimals, char* out) {
    return detail::RealToStr<Ext>(x.value(), width, decimals, out);
}

}  // namespace kordax
