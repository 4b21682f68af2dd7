#include "KyrSpecCatalog.h"

#include <map>
#include <memory>
#include <mutex>

#include "KyrDictionary.h"

namespace {
typedef std::map<std::pair<std::string, std::string>, std::unique_ptr<KyrStartupDefinition>> Startups;

KyrStartupAttribute Single(const char* name, int kind) {
    return {name, kind, 0};
}
KyrStartupAttribute List(const char* name, int elementKind) {
    return {name, KyrSpecKindList, elementKind};
}

// What every annotation component of a drawing has.
void AddAnnotationComponentKeys(std::vector<KyrStartupAttribute>& attributes) {
    attributes.push_back(Single("DrwAnnotationComponentJeleLgcElt", KyrSpecKindLink));
    attributes.push_back(List("DrwAnnotationComponentValueList", KyrSpecKindDouble));
    attributes.push_back(Single("DrwAnnotationComponentInactivationFlag", KyrSpecKindParameter));
    attributes.push_back(Single("DrwAnnotationComponentHorzAnchor", KyrSpecKindInteger));
    attributes.push_back(Single("DrwAnnotationComponentVertAnchor", KyrSpecKindInteger));
}

bool FindIn(const Startups& startups, const char* catalogue, const char* name) {
    return startups.find({catalogue, name}) != startups.end();
}

void AddDraftCatalog(Startups& startups) {
    const char* catalogue = "DraftCatalog.feat";
    auto add = [&](const char* name, std::vector<KyrStartupAttribute> attributes, bool annotation) {
        if (annotation) AddAnnotationComponentKeys(attributes);
        auto startup = std::make_unique<KyrStartupDefinition>();
        startup->catalogue = catalogue;
        startup->name = name;
        startup->lateType = name;
        startup->attributes = std::move(attributes);
        startups[{catalogue, name}] = std::move(startup);
    };
    // A dimension: "NbLimitingElt", "AddBreakGap" and "GenDimInfo" are added by their first writers. An older
    // dimension has no "StringValue".
    const std::vector<KyrStartupAttribute> dimension = {Single("DrwDimensionDimensionEarly", KyrSpecKindComponent),
                                                        List("DimensionList", KyrSpecKindLink),
                                                        List("GenDimDescribedObject", KyrSpecKindLink),
                                                        List("DrwDimensionLimitingElts", KyrSpecKindLink),
                                                        Single("DrwDimensionAngleSector", KyrSpecKindInteger),
                                                        Single("DrwDimensionClippingMode", KyrSpecKindInteger),
                                                        Single("DrwDimensionClippingLengthOrPtX", KyrSpecKindDouble),
                                                        Single("DrwDimensionClippingLengthOrPtY", KyrSpecKindDouble),
                                                        Single("DrwDimensionFSBeginingPointRef", KyrSpecKindLink),
                                                        Single("DrwDimensionValueAsAngle", KyrSpecKindParameter),
                                                        Single("DrwDimensionValueAsLength", KyrSpecKindParameter)};
    std::vector<KyrStartupAttribute> current = dimension;
    current.push_back(Single("StringValue", KyrSpecKindString));
    add("DrwDimension", current, true);
    add("DrwDimensionWithoutStringValue", dimension, true);
    startups[{catalogue, "DrwDimensionWithoutStringValue"}]->lateType = "DrwDimension";
    // A dimension system holds its members as components (it is their father); its coded fields are octets.
    add("DrwDimSystem",
        {List("DrwDimSystemDimensionList", KyrSpecKindComponent), Single("DrwDimSystemSystemType", KyrSpecKindOctet),
         Single("DrwDimSystemPositioningMode", KyrSpecKindOctet),
         Single("DrwDimSystemPositioningGap", KyrSpecKindDouble), Single("DrwDimSystemValueOffset", KyrSpecKindDouble),
         Single("DrwDimSystemDisplayMode", KyrSpecKindOctet), Single("DrwDimSystemInnerSymbol", KyrSpecKindOctet),
         Single("DrwDimSystemOuterSymbol", KyrSpecKindOctet)},
        true);
    add("DfDrwText", {Single("DrwTextRTFString", KyrSpecKindString)}, true);
    // A text is a drafting annotation: the extensions of "DrwAnnotation" answer on it.
    KyrDictionary::SetLateTypeParent("DfDrwText", "DrwAnnotation");
    // A leader's first point may be associated with geometry ("DrwLeaderPointAssoc"); "PointAssoc" links to the
    // feature whose events the leader follows (a link, so that a new leader can take it from its startup).
    add("DrwLeader",
        {Single("DrwLeaderLeadAngletype", KyrSpecKindInteger), Single("DrwLeaderPointAssoc", KyrSpecKindComponent),
         Single("PointAssoc", KyrSpecKindLink)},
        true);
    add("DrwAnnBroken", {Single("DrwAnnBrokenType", KyrSpecKindInteger), Single("VisualScale", KyrSpecKindDouble)},
        true);
    // The links of a text to a knowledge parameter: of another document, of the same document, of the same
    // product component.
    for (const char* link : {"DrwParmExtLink", "DrwParmIntLink", "DrwParmSelfLink"})
        add(link, {Single("LinkToParm", KyrSpecKindLink)}, false);
    // A connection keeps its components and, as a proxy, the contextual link of "IsAProxyOf".
    add("AnnGeometryConnection",
        {List("AnnGeometryConnectionComponents", KyrSpecKindComponent), Single("IsAProxyOf", KyrSpecKindLink)},
        false);
    add("AnnReferencedGeometryDatum", {}, false);
    add("DrwMappingTable",
        {List("DrwLgcFontName", KyrSpecKindString), List("DrwDiscFontName", KyrSpecKindString),
         List("DrwNumDescrLgc", KyrSpecKindInteger), List("DrwFontAttr", KyrSpecKindInteger)},
        false);
    // The coordinate dimension keeps its format in a property, not in an attribute of its own. It, the balloon
    // and the datums keep their text as a text does.
    add("DftCoordDimension", {Single("DrwTextRTFString", KyrSpecKindString)}, true);
    for (const char* text : {"DftBalloon", "DftDatumFeature", "DftDatumTarget"})
        add(text, {Single("DrwTextRTFString", KyrSpecKindString)}, true);
    // Drafting annotations the host owns; their position, angle and associative position are attributes the
    // annotation operations define on first write.
    for (const char* annotation : {"DrwText", "DftBalloon", "DftDatumFeature", "DftDatumTarget", "DftGDT", "DftRough",
                                   "DrwWelding", "DrwAnnSymbol", "AnnIndicatorEdge", "AnnViewText", "AnnCalloutText",
                                   "DrwTable", "DrwArrow", "AnnCallout", "DrwDetailCallout", "DftCoordDimension"}) {
        if (!FindIn(startups, catalogue, annotation)) add(annotation, {}, true);
        // Each is a drafting annotation, whose extensions it inherits.
        KyrDictionary::SetLateTypeParent(annotation, "DrwAnnotation");
    }
    add("DrwAnnotation", {}, true);
    // Labels and callout symbols are drafting annotations too.
    for (const char* label : {"DrwAnnLabel", "AnnCalloutSymbol"}) {
        if (!FindIn(startups, catalogue, label)) add(label, {}, true);
        KyrDictionary::SetLateTypeParent(label, "DrwAnnotation");
    }
    // An arrow's ends may be associated with geometry.
    add("DftArrow",
        {Single("DrwLeaderPointAssoc", KyrSpecKindComponent), Single("PointAssocTail", KyrSpecKindComponent)}, true);
    add("DrwStandard",
        {Single("StandardName", KyrSpecKindString), Single("ParentName", KyrSpecKindString),
         Single("Version", KyrSpecKindInteger)},
        false);
}

// The annotation modeler's 3D annotations: thirteen types, each kept in a set; an annotation keeps its
// assembly-side element of the link object the set is in, a set its annotations (aggregated).
void AddAnnotationModelerCatalog(Startups& startups) {
    const char* catalogue = "KyrAnnotationModeler.feat";
    auto add = [&](const char* name, std::vector<KyrStartupAttribute> attributes) {
        auto startup = std::make_unique<KyrStartupDefinition>();
        startup->catalogue = catalogue;
        startup->name = name;
        startup->lateType = name;
        startup->attributes = std::move(attributes);
        startups[{catalogue, name}] = std::move(startup);
    };
    add("AnnAssAnnotationSet", {List("ListAnnotations", KyrSpecKindComponent)});
    for (const char* type : {"AnnAss2DSymbol", "AnnAssArrow", "AnnAssBalloon", "AnnAssCoordDimension",
                             "AnnAssDatumFeature", "AnnAssDatumTarget", "AnnAssDimension", "AnnAssGDT",
                             "AnnAssIndicatorEdge", "AnnAssRoughness", "AnnAssTable", "AnnAssText", "AnnAssWelding"}) {
        add(type, {Single("GeometryConnection", KyrSpecKindLink)});
        KyrDictionary::SetLateTypeParent(type, "AnnAssAnnotation");
    }
}

std::mutex g_lock;
Startups& All() {
    static Startups* startups = [] {
        auto* made = new Startups();  // lives to process end
        AddDraftCatalog(*made);
        AddAnnotationModelerCatalog(*made);
        return made;
    }();
    return *startups;
}
}  // namespace

bool KyrSpecCatalog::AddStartup(const KyrStartupDefinition& startup) {
    if (startup.catalogue.empty() || startup.name.empty() || startup.lateType.empty()) return false;
    std::lock_guard<std::mutex> guard(g_lock);
    auto& slot = All()[{startup.catalogue, startup.name}];
    // A replaced startup keeps its address, so definitions already found stay valid.
    if (slot)
        *slot = startup;
    else
        slot = std::make_unique<KyrStartupDefinition>(startup);
    return true;
}

const KyrStartupDefinition* KyrSpecCatalog::FindStartup(const char* catalogue, const char* name) {
    if (!catalogue || !name) return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    auto found = All().find({catalogue, name});
    return found == All().end() ? nullptr : found->second.get();
}

std::vector<std::string> KyrSpecCatalog::ListStartups(const char* catalogue) {
    std::vector<std::string> names;
    if (!catalogue) return names;
    std::lock_guard<std::mutex> guard(g_lock);
    for (auto& entry : All())
        if (entry.first.first == catalogue) names.push_back(entry.first.second);
    return names;
}

bool KyrSpecCatalog::DefinesAttribute(const char* catalogue, const char* featureType, const char* attribute) {
    if (!catalogue || !featureType || !attribute) return false;
    std::lock_guard<std::mutex> guard(g_lock);
    for (auto& entry : All()) {
        if (entry.first.first != catalogue) continue;
        const KyrStartupDefinition& startup = *entry.second;
        bool defines = false;
        for (const KyrStartupAttribute& defined : startup.attributes)
            if (defined.name == attribute) defines = true;
        if (!defines) continue;
        for (const std::string& type : KyrDictionary::GetLateTypeChain(startup.lateType.c_str()))
            if (type == featureType) return true;
    }
    return false;
}
