/*
 * Reads VRML text by recursive descent into a tree of nodes and turns parts of that tree into 2D
 * maps and colours. Parse checks the header and reads the root nodes; ParseNode reads the fields
 * of a node, ParseValue the value of a field, and ParseItem one number, string or nested node,
 * which leads back to ParseNode. They share the text and the offset _at, which moves only forward
 * during a parse. The first failure is recorded with its offset and ends the parse.
 */
#include "TestVrml2Parser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNumberStart(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
}
}  // namespace

std::vector<double> TestVrmlNode::Numbers(const std::string& field) const {
    auto it = fields.find(field);
    return it == fields.end() ? std::vector<double>() : it->second.numbers;
}

std::vector<std::shared_ptr<TestVrmlNode>> TestVrmlNode::Children() const {
    auto it = fields.find("children");
    return it == fields.end() ? std::vector<std::shared_ptr<TestVrmlNode>>() : it->second.nodes;
}

std::shared_ptr<TestVrmlNode> TestVrmlNode::Node(const std::string& field) const {
    auto it = fields.find(field);
    // An absent field and a field without nodes both give null; of several nodes the first is
    // taken.
    return it == fields.end() || it->second.nodes.empty() ? nullptr : it->second.nodes.front();
}

std::string TestVrmlNode::Tree() const {
    std::string tree = type;
    auto children = Children();
    // The field is looked up again because Children is empty both for an absent field and for an
    // empty list: "Group" has no children field, "Group[]" has an empty one.
    if (fields.count("children")) {
        tree += "[";
        for (size_t i = 0; i < children.size(); ++i) tree += (i ? "," : "") + children[i]->Tree();
        tree += "]";
    }
    return tree;
}

bool TestVrml2Parser::Fail(const std::string& reason) {
    // Only the first reason is kept, since it is the one nearest to the cause. The answer is false
    // so that a caller can fail and return in one statement.
    if (_error.empty()) _error = reason + " at " + std::to_string(_at);
    return false;
}

void TestVrml2Parser::SkipBlanks() {
    while (_at < _text.size()) {
        char c = _text[_at];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            // The comment is skipped up to its line end, which the next turn takes as a blank.
            ++_at;
        } else if (c == '#') {
            while (_at < _text.size() && _text[_at] != '\n') ++_at;
        } else {
            break;
        }
    }
}

// Answers an empty string when no letter, digit or underscore follows, so callers test IsNameStart
// first.
std::string TestVrml2Parser::Token() {
    SkipBlanks();
    size_t start = _at;
    while (_at < _text.size() &&
           (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == '_'))
        ++_at;
    return _text.substr(start, _at - start);
}

bool TestVrml2Parser::Parse(const std::string& text) {
    _text = text;
    _at = 0;
    _roots.clear();
    _error.clear();
    const std::string header = "#VRML V2.0 utf8";
    // The header begins with '#', so SkipBlanks would pass over it as a comment; it is compared at
    // offset 0 before any skipping. A text shorter than the header fails here too.
    if (_text.compare(0, header.size(), header) != 0) return Fail("no header");
    _at = header.size();
    for (SkipBlanks(); _at < _text.size(); SkipBlanks()) {
        if (!IsNameStart(_text[_at])) return Fail("no node");
        std::string type = Token();
        auto node = ParseNode(type);
        // The roots read before the failure stay in Roots, so the answer of Parse has to be looked
        // at first.
        if (!node) return false;
        _roots.push_back(node);
    }
    return true;
}

// The caller has already read the type, and reading goes on at the opening brace. Any name is
// taken as a type, so "DEF A Group {" fails because no brace follows "DEF".
std::shared_ptr<TestVrmlNode> TestVrml2Parser::ParseNode(const std::string& type) {
    if (++_depth > 200) {
        Fail("too deep");
        return nullptr;
    }
    auto node = std::make_shared<TestVrmlNode>();
    node->type = type;
    SkipBlanks();
    if (_at >= _text.size() || _text[_at] != '{') {
        Fail("no '{' after " + type);
        return nullptr;
    }
    ++_at;
    for (;;) {
        SkipBlanks();
        if (_at >= _text.size()) {
        Fail("unclosed " + type);
        return nullptr;
    }
        if (_text[_at] == '}') {
            ++_at;
            break;
        }
        if (!IsNameStart(_text[_at])) {
        Fail("no field name in " + type);
        return nullptr;
    }
        std::string field = Token();
        TestVrmlValue value;
        if (!ParseValue(value)) return nullptr;
        // A field given twice in a node keeps its last value.
        node->fields[field] = value;
    }
    --_depth;
    return node;
}

bool TestVrml2Parser::ParseValue(TestVrmlValue& value) {
    SkipBlanks();
    if (_at >= _text.size()) return Fail("no value");
    if (_text[_at] != '[') {
        // A field of several numbers ("translation 1 2 0") takes every number that follows.
        if (!ParseItem(value)) return false;
        // Only a value that began with a number goes on without brackets. In "translation 1 2 0
        // rotation" the three numbers are taken and the 'r' ends the value, leaving the next field
        // name unread.
        if (!value.numbers.empty())
            for (SkipBlanks(); _at < _text.size() && (IsNumberStart(_text[_at]) ||
                                                      _text.compare(_at, 3, "nan") == 0 ||
                                                      _text.compare(_at, 3, "inf") == 0);
                 SkipBlanks())
                if (!ParseItem(value)) return false;
        return true;
    }
    ++_at;
    for (;;) {
        SkipBlanks();
        if (_at >= _text.size()) return Fail("unclosed list");
        if (_text[_at] == ']') {
            ++_at;
            return true;
        }
        // Items are sorted by kind into the three vectors of the value, so the order between a
        // number and a node in one list is lost. A list inside a list fails, as ParseItem takes no
        // '['.
        if (!ParseItem(value)) return false;
    }
}

bool TestVrml2Parser::ParseItem(TestVrmlValue& value) {
    SkipBlanks();
    if (_at >= _text.size()) return Fail("no item");
    char c = _text[_at];
    if (c == '"') {
        std::string text;
        for (++_at; _at < _text.size() && _text[_at] != '"'; ++_at) {
            // A backslash is dropped and the character after it is kept as it is, so an escaped
            // quote does not end the string.
            if (_text[_at] == '\\' && _at + 1 < _text.size()) ++_at;
            text += _text[_at];
        }
        if (_at >= _text.size()) return Fail("unclosed string");
        ++_at;
        value.strings.push_back(text);
        return true;
    }
    const char* start = _text.c_str() + _at;
    // The words nan and inf also begin like names, so they are tested before the name branch,
    // which would otherwise read them as node types.
    if (IsNumberStart(c) || _text.compare(_at, 3, "nan") == 0 || _text.compare(_at, 3, "inf") == 0) {
        char* end = nullptr;
        double number = std::strtod(start, &end);
        if (end == start) return Fail("bad number");
        // strtod stops at the first character that is not part of the number: for "1.5]" the
        // offset moves by three and the bracket stays for the caller.
        _at += static_cast<size_t>(end - start);
        value.numbers.push_back(number);
        return true;
    }
    if (IsNameStart(c)) {
        std::string type = Token();
        if (type == "TRUE" || type == "FALSE") {
            // Truth values are kept as the numbers 1 and 0, so Numbers answers them too.
            value.numbers.push_back(type == "TRUE");
            return true;
        }
        auto node = ParseNode(type);
        if (!node) return false;
        value.nodes.push_back(node);
        return true;
    }
    return Fail(std::string("unexpected '") + c + "'");
}

bool TestVrml2Parser::Recompose(const TestVrmlNode& transform, TestVrmlAffine& map) {
    auto translation = transform.Numbers("translation");
    auto rotation = transform.Numbers("rotation");
    auto scale = transform.Numbers("scale");
    auto orientation = transform.Numbers("scaleOrientation");
    // Absent fields take the values that change nothing: no shift, no turn and a scale of one.
    if (translation.empty()) translation = {0, 0, 0};
    if (rotation.empty()) rotation = {0, 0, 1, 0};
    if (scale.empty()) scale = {1, 1, 1};
    if (orientation.empty()) orientation = {0, 0, 1, 0};
    if (translation.size() != 3 || rotation.size() != 4 || scale.size() != 3 || orientation.size() != 4)
        return false;
    auto aboutZ = [](const std::vector<double>& r, double& angle) {
        // A tilted axis is accepted only with a zero angle, which turns nothing and leaves the
        // caller's angle at 0. An axis along negative z turns the other way, so its angle changes
        // sign.
        if (r[0] != 0 || r[1] != 0) return r[3] == 0;
        angle = r[2] < 0 ? -r[3] : r[3];
        return true;
    };
    double turn = 0, oriented = 0;
    if (!aboutZ(rotation, turn) || !aboutZ(orientation, oriented)) return false;
    // 2x2 products, column-major [a c; b d] as (a, b, c, d).
    auto rot = [](double t) { return std::vector<double>{std::cos(t), std::sin(t), -std::sin(t), std::cos(t)}; };
    auto mul = [](const std::vector<double>& x, const std::vector<double>& y) {
        return std::vector<double>{x[0] * y[0] + x[2] * y[1], x[1] * y[0] + x[3] * y[1],
                                   x[0] * y[2] + x[2] * y[3], x[1] * y[2] + x[3] * y[3]};
    };
    std::vector<double> s = {scale[0], 0, 0, scale[1]};
    // The factors apply from right to left: turn into the scale axes, scale, turn back, then
    // rotate. A quarter turn with scale 2 1 1 and translation 5 0 0 gives about (0, 2, -1, 0, 5,
    // 0), which takes the point (1, 0) to (5, 2).
    std::vector<double> a = mul(mul(mul(rot(turn), rot(oriented)), s), rot(-oriented));
    for (int i = 0; i < 4; ++i) map.m[i] = a[static_cast<size_t>(i)];
    map.m[4] = translation[0];
    map.m[5] = translation[1];
    return true;
}

bool TestVrml2Parser::Colour(const TestVrmlNode& shape, double rgba[4]) {
    auto appearance = shape.Node("appearance");
    auto material = appearance ? appearance->Node("material") : nullptr;
    if (!material) return false;
    auto diffuse = material->Numbers("diffuseColor");
    auto transparency = material->Numbers("transparency");
    if (diffuse.size() != 3) return false;
    for (int i = 0; i < 3; ++i) rgba[i] = diffuse[static_cast<size_t>(i)];
    // Alpha is the reverse of transparency: 0.25 gives 0.75, and an absent field gives an opaque
    // 1. When false is answered, rgba has not been touched.
    rgba[3] = transparency.empty() ? 1.0 : 1.0 - transparency.front();
    return true;
}
