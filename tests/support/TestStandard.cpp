/*
 * Fills a drafting standard step by step and ties it to a drawing. The node setters write into the
 * shared content at once, while the parent, the version and the standard-values switch only wait
 * in members until ApplyTo reads them. A change to those three after ApplyTo therefore needs
 * another ApplyTo. The setters answer the object itself, so calls can be chained.
 */
#include "TestStandard.h"

#include "KyrDftStandardValues.h"
#include "KyrDictionary.h"
#include "KyrIDrawing.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"

namespace {
void Write(KyrISpecObject* feature, const char* name, const KyrUnicodeString* text, const int* integer) {
    // Callers give either a text or an integer and leave the other null; the kind of the attribute
    // follows from which one it is. The attribute is added before its value is set through the
    // access interface.
    KyrISpecAttribute_var attribute =
        KyrAdopt(feature->AddAttribute(name, text ? KyrSpecKindString : KyrSpecKindInteger));
    KyrISpecAttrAccess_var access(feature);
    KyrISpecAttrKey* key = KyrSpecInternKey(name);
    if (text) access->SetString(key, *text);
    if (integer) access->SetInteger(key, *integer);
}
}  // namespace

// _named keeps a null name apart from a given one, which _name alone could not do once it holds a
// string in both cases.
TestStandard::TestStandard(const char* name) : _name(name ? name : ""), _named(name != nullptr) {
    content = KyrDftStandardContent::Define(_name);
}

TestStandard& TestStandard::Parent(const char* parent) {
    _parent = parent ? parent : "";
    return *this;
}

TestStandard& TestStandard::Version(int version) {
    _version = version;
    return *this;
}

TestStandard& TestStandard::StandardValues(bool on) {
    _standardValues = on;
    return *this;
}

TestStandard& TestStandard::Integers(const std::string& path, const std::vector<int>& values, int type) {
    KyrDftStdNode node;
    node.type = type;
    node.integers = values;
    content->SetNode(path, node);
    return *this;
}

TestStandard& TestStandard::Reals(const std::string& path, const std::vector<double>& values) {
    KyrDftStdNode node;
    node.type = KyrDftStdReal;
    node.reals = values;
    content->SetNode(path, node);
    return *this;
}

TestStandard& TestStandard::Texts(const std::string& path, const std::vector<std::string>& values, int type) {
    KyrDftStdNode node;
    node.type = type;
    node.texts = values;
    content->SetNode(path, node);
    return *this;
}

TestStandard& TestStandard::Description(const std::string& path, const std::string& type,
                                        const std::vector<std::string>& attributes, int instances) {
    KyrDftStdNode node;
    node.type = KyrDftStdDescription;
    node.descriptionType = type;
    node.attributes = attributes;
    node.instances = instances;
    content->SetNode(path, node);
    return *this;
}

TestStandard& TestStandard::Locked(const std::string& path, int locked) {
    // The node must have been set before: a path that is not found is passed over silently.
    // FindNode gives a const node, so a changed copy is set back.
    if (const KyrDftStdNode* found = content->FindNode(path)) {
        KyrDftStdNode node = *found;
        node.locked = locked;
        content->SetNode(path, node);
    }
    return *this;
}

TestStandard& TestStandard::Thicknesses(const std::vector<double>& values) {
    return Reals("LineThickness.mm", values);
}

KyrISpecObject_var TestStandard::ApplyTo(TestDrawing& drawing) {
    if (!drawing.drawing) return nullptr;
    KyrISpecObject_var feature = KyrAdopt(drawing.drawing->GetStandard());
    if (!feature) return nullptr;
    if (_named) {
        KyrUnicodeString name(_name);
        Write(feature, "StandardName", &name, nullptr);
    }
    if (!_parent.empty()) {
        KyrUnicodeString parent(_parent);
        Write(feature, "ParentName", &parent, nullptr);
    }
    // Zero is a version and is written; a negative one, such as the initial -1, leaves the
    // attribute out.
    if (_version >= 0) Write(feature, "Version", nullptr, &_version);
    KyrDftStandardContent::Bind(feature, content);
    // The values are attached under the name "KyrDrawing", not to this one object. Switching them
    // off only skips this step and does not withdraw an earlier attachment.
    if (_standardValues)
        KyrDictionary::AttachFake(
            "KyrDrawing", IID_KyrIStandardValue, [] { return static_cast<KyrBaseUnknown*>(new KyrDftStandardValues); },
            [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIStandardValue*>(object); });
    return feature;
}
