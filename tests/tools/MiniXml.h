// A small XML reader for the pictures the tests read back: a prolog, elements with attributes (double-quoted
// values, the five predefined entities and character references), character data and comments. Anything else,
// tags that do not match, or a character XML does not allow (a control character other than tab, line feed and
// carriage return, U+FFFE, U+FFFF, bytes that are no UTF-8) makes the document unreadable.
#pragma once
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KyrUnicodeString.h"

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::vector<std::unique_ptr<XmlElement>> children;

    // The attribute's value, empty when absent.
    std::string Attribute(const std::string& key) const {
        auto found = attributes.find(key);
        return found == attributes.end() ? std::string() : found->second;
    }
};

class MiniXml {
public:
    // The root element of the document; null when it is not well formed.
    static std::unique_ptr<XmlElement> Parse(const std::string& document) {
        if (!AllowedCharacters(document)) return nullptr;
        MiniXml reader(document);
        reader.SkipProlog();
        auto root = reader.Element();
        reader.SkipMisc();
        if (!root || reader._at != reader._text.size()) return nullptr;
        return root;
    }

private:
    explicit MiniXml(const std::string& text) : _text(text) {}

    static bool Allowed(unsigned long c) {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
               (c >= 0x10000 && c <= 0x10FFFF);
    }
    // Well-formed UTF-8 throughout, every character one that XML allows.
    static bool AllowedCharacters(const std::string& text) {
        for (size_t i = 0; i < text.size();) {
            char32_t c = 0;
            const int count = KyrUtf8::Decode(text, i, c);
            if (count == 0 || !Allowed(c)) return false;
            i += static_cast<size_t>(count);
        }
        return true;
    }
    // A character reference ("&#9;", "&#x1F600;") at raw[i]: its character appended and its length; 0 when it is
    // none or names a character XML does not allow.
    static size_t Reference(const std::string& raw, size_t i, std::string& decoded) {
        if (raw.compare(i, 2, "&#") != 0) return 0;
        const bool hex = raw.compare(i, 3, "&#x") == 0;
        size_t at = i + (hex ? 3 : 2);
        unsigned long c = 0;
        const size_t first = at;
        while (at < raw.size() && at - first < 8 &&
               (hex ? std::isxdigit(static_cast<unsigned char>(raw[at]))
                    : std::isdigit(static_cast<unsigned char>(raw[at]))))
            c = c * (hex ? 16 : 10) + std::stoul(raw.substr(at++, 1), nullptr, 16);
        if (at == first || at >= raw.size() || raw[at] != ';' || !Allowed(c)) return 0;
        KyrUtf8::AppendUtf8(decoded, static_cast<char32_t>(c));
        return at + 1 - i;
    }

    bool Starts(const char* prefix) const {
        return _text.compare(_at, std::char_traits<char>::length(prefix), prefix) == 0;
    }
    void Spaces() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
    }
    bool Skip(const char* open, const char* close) {
        if (!Starts(open)) return false;
        const size_t end = _text.find(close, _at);
        _at = end == std::string::npos ? _text.size() + 1 : end + std::char_traits<char>::length(close);
        return true;
    }
    void SkipMisc() {
        for (;;) {
            Spaces();
            if (!Skip("<!--", "-->")) return;
        }
    }
    void SkipProlog() {
        Spaces();
        Skip("<?xml", "?>");
        SkipMisc();
    }
    std::string Name() {
        const size_t start = _at;
        while (_at < _text.size() && (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == '-' ||
                                      _text[_at] == ':' || _text[_at] == '_' || _text[_at] == '.'))
            ++_at;
        return _text.substr(start, _at - start);
    }
    // Character data with its entities replaced; false on an unknown entity.
    bool Decode(const std::string& raw, std::string& decoded) const {
        static const std::pair<const char*, char> entities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        decoded.clear();
        for (size_t i = 0; i < raw.size();) {
            if (raw[i] != '&') {
                decoded += raw[i++];
                continue;
            }
            if (const size_t length = Reference(raw, i, decoded)) {
                i += length;
                continue;
            }
            bool known = false;
            for (const auto& entity : entities) {
                const size_t length = std::char_traits<char>::length(entity.first);
                if (raw.compare(i, length, entity.first) == 0) {
                    decoded += entity.second;
                    i += length;
                    known = true;
                    break;
                }
            }
            if (!known) return false;
        }
        return true;
    }
    std::unique_ptr<XmlElement> Element() {
        if (_at >= _text.size() || _text[_at] != '<') return nullptr;
        ++_at;
        auto element = std::make_unique<XmlElement>();
        element->name = Name();
        if (element->name.empty()) return nullptr;
        for (;;) {
            Spaces();
            if (Starts("/>")) {
                _at += 2;
                return element;
            }
            if (Starts(">")) {
                ++_at;
                break;
            }
            const std::string key = Name();
            Spaces();
            if (key.empty() || !Starts("=")) return nullptr;
            ++_at;
            Spaces();
            if (!Starts("\"")) return nullptr;
            const size_t end = _text.find('"', ++_at);
            if (end == std::string::npos) return nullptr;
            std::string value;
            if (!Decode(_text.substr(_at, end - _at), value) || element->attributes.count(key)) return nullptr;
            element->attributes[key] = value;
            _at = end + 1;
        }
        for (;;) {
            if (_at >= _text.size()) return nullptr;
            if (Skip("<!--", "-->")) continue;
            if (Starts("</")) {
                _at += 2;
                if (Name() != element->name) return nullptr;
                Spaces();
                if (!Starts(">")) return nullptr;
                ++_at;
                return element;
            }
            if (_text[_at] == '<') {
                auto child = Element();
                if (!child) return nullptr;
                element->children.push_back(std::move(child));
                continue;
            }
            const size_t end = _text.find('<', _at);
            if (end == std::string::npos) return nullptr;
            std::string decoded;
            if (!Decode(_text.substr(_at, end - _at), decoded)) return nullptr;
            element->text += decoded;
            _at = end;
        }
    }

    const std::string& _text;
    size_t _at = 0;
};
