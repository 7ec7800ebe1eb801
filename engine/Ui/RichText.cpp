/*
 * Cuts marked-up text into coloured spans in one scan, with a stack of colours for nested tags.
 * Plain text is not copied as it is read: plainFrom marks where the pending stretch starts, and it
 * is flushed when an understood tag or the end is reached. Strip is built on Parse.
 */
#include "engine/Ui/RichText.h"

namespace Engine {
namespace {

void Add(std::vector<TextSpan>& out, std::string_view text, Color c, bool tagged) {
    if (text.empty()) return;
    // Joins equal neighbours, so "a<lt>b" comes out as the single span "a<b".
    if (!out.empty() && out.back().color == c && out.back().tagged == tagged)
        out.back().text.append(text);
    else
        out.push_back({std::string(text), c, tagged});
}

} // namespace

std::vector<TextSpan> RichText::Parse(std::string_view text, Color base) {
    std::vector<TextSpan> out;
    // The base colour at the bottom is never popped, so back() is valid and a size above 1 means a
    // tag is open.
    std::vector<Color> stack{base};
    std::size_t i = 0;
    std::size_t plainFrom = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i);
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool understood = false;
        Color next{};
        if (tag.starts_with("color=")) {
            if (auto c = Color::FromHex(tag.substr(6))) {
                understood = true;
                next = *c;
            }
        } else if (tag == "/color" && stack.size() > 1) {
            understood = true;
        } else if (tag == "lt") {
            Add(out, text.substr(plainFrom, i - plainFrom), stack.back(), stack.size() > 1);
            Add(out, "<", stack.back(), stack.size() > 1);
            i = close + 1;
            plainFrom = i;
            continue;
        }
        if (!understood) {
            // Skips just the "<", since a real tag may start before the ">" that was found:
            // "<<lt>" gives "<<".
            ++i;
            continue;
        }
        Add(out, text.substr(plainFrom, i - plainFrom), stack.back(), stack.size() > 1);
        if (tag == "/color")
            stack.pop_back();
        else
            stack.push_back(next);
        i = close + 1;
        plainFrom = i;
    }
    Add(out, text.substr(plainFrom), stack.back(), stack.size() > 1);
    return out;
}

std::string RichText::Strip(std::string_view text) {
    std::string s;
    for (const TextSpan& span : Parse(text, Color::White()))
        s += span.text;
    return s;
}

std::string RichText::Escape(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            s += "<lt>";
        else
            s += c;
    }
    return s;
}

} // namespace Engine
