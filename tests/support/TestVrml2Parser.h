// A reader of the VRML 2 text the export writes, for tests: the "#VRML V2.0 utf8" header, then nodes
// "Type { field value ... }" whose values are numbers, quoted strings, nodes, or bracketed lists of them
// (commas are blanks). Parse answers false, with the reason, on anything else: a missing header, an unknown
// token, an unclosed node, list or string.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

struct TestVrmlNode;

struct TestVrmlValue {
    std::vector<double> numbers;
    std::vector<std::string> strings;
    std::vector<std::shared_ptr<TestVrmlNode>> nodes;
};

struct TestVrmlNode {
    std::string type;
    std::map<std::string, TestVrmlValue> fields;

    // The numbers of a field (empty when absent).
    std::vector<double> Numbers(const std::string& field) const;
    // The child nodes of the "children" field, and the node of a one-node field (null when absent).
    std::vector<std::shared_ptr<TestVrmlNode>> Children() const;
    std::shared_ptr<TestVrmlNode> Node(const std::string& field) const;
    // The node as a line: its type, then its children's lines in brackets ("Group[Transform[Shape]]").
    std::string Tree() const;
};

// A 2D affine map x' = m[0] x + m[2] y + m[4], y' = m[1] x + m[3] y + m[5].
struct TestVrmlAffine {
    double m[6] = {1, 0, 0, 1, 0, 0};
};

class TestVrml2Parser {
public:
    bool Parse(const std::string& text);
    const std::vector<std::shared_ptr<TestVrmlNode>>& Roots() const { return _roots; }
    const std::string& Error() const { return _error; }

    // The 2D map of a Transform node recomposed from its translation, rotation, scale and scaleOrientation
    // (T * R * SR * S * SR^-1, about the z axis; a rotation about another axis is not 2D and answers false).
    static bool Recompose(const TestVrmlNode& transform, TestVrmlAffine& map);
    // The diffuse colour and transparency of a Shape's material (false when it has none).
    static bool Colour(const TestVrmlNode& shape, double rgba[4]);

private:
    std::shared_ptr<TestVrmlNode> ParseNode(const std::string& type);
    bool ParseValue(TestVrmlValue& value);
    bool ParseItem(TestVrmlValue& value);
    std::string Token();
    void SkipBlanks();
    bool Fail(const std::string& reason);

    std::string _text;
    size_t _at = 0;
    std::vector<std::shared_ptr<TestVrmlNode>> _roots;
    std::string _error;
    int _depth = 0;
};
