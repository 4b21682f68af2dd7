// The content of a drafting standard: a tree of node paths (nodes separated by the node separator), each
// parameter node holding a type code, its typed values, a description type and attributes, and a lock flag.
// The session keeps one content per standard name, and binds standard features to their content.
#pragma once
#include <memory>
#include <string>
#include <vector>

class KyrBaseUnknown;

// Type codes of a parameter.
enum KyrDftStdType {
    KyrDftStdNone = 0,
    KyrDftStdInteger = 2,
    KyrDftStdIntegerList = 3,
    KyrDftStdReal = 4,
    KyrDftStdChar = 5,
    KyrDftStdString = 6,
    KyrDftStdStringList = 7,
    KyrDftStdDescription = 8
};

struct KyrDftStdNode {
    int type = KyrDftStdNone;
    std::vector<int> integers;
    std::vector<double> reals;
    std::vector<std::string> texts;
    std::string descriptionType;
    std::vector<std::string> attributes;  // of a description
    int instances = 0;                    // of a description: each attribute holds one value per instance
    int locked = 0;
    // Number of values (instances for a description).
    int Size() const;
};

class KyrDftStandardContent {
public:
    explicit KyrDftStandardContent(const std::string& name) : _name(name) {}
    const std::string& GetName() const { return _name; }

    // Adds or replaces the node at that path.
    void SetNode(const std::string& path, const KyrDftStdNode& node);
    void RemoveNode(const std::string& path);
    const KyrDftStdNode* FindNode(const std::string& path) const;
    // Paths in the order of their first definition.
    std::vector<std::string> ListPaths() const;

    // The standards of the session by name, made on first use.
    static std::shared_ptr<KyrDftStandardContent> Define(const std::string& name);
    static std::shared_ptr<KyrDftStandardContent> Find(const std::string& name);
    // Binds a standard feature to a content; the content of a feature, null when unbound.
    static void Bind(KyrBaseUnknown* standardFeature, const std::shared_ptr<KyrDftStandardContent>& content);
    static std::shared_ptr<KyrDftStandardContent> Of(KyrBaseUnknown* standardFeature);

private:
    std::string _name;
    std::vector<std::pair<std::string, KyrDftStdNode>> _nodes;
};
