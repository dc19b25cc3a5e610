#include "json_io/outside_json.h"

namespace json_io {

namespace outside_json_detail {

void CutExcerpt(std::string& text, std::size_t most) {
    if (text.size() <= most) {
        return;
    }
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.resize(end);
    text += "...";
}

} // namespace outside_json_detail

std::string TextExcerpt(std::string_view text, std::size_t most) {
    std::string quoted;
    // Escaping only lengthens the text, so a byte past the bound is enough to show it was cut.
    AppendJsonString(quoted, text.substr(0, most + 1));
    std::string excerpt = quoted.substr(1, quoted.size() - 2);
    outside_json_detail::CutExcerpt(excerpt, most);
    return excerpt;
}

} // namespace json_io
