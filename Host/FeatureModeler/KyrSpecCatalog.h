// The feature catalogues of the process: each startup gives the late type and the attributes of the features
// made from it. "DraftCatalog.feat" is known from the start; later code and tests add their own startups.
#pragma once
#include <string>
#include <vector>

#include "KyrSpecKinds.h"

struct KyrStartupAttribute {
    std::string name;
    int kind = 0;         // kind code (KyrSpecKinds.h)
    int elementKind = 0;  // for lists
};

struct KyrStartupDefinition {
    std::string catalogue;
    std::string name;      // the startup's name, as handlers ask for it
    std::string lateType;  // the type of its instances
    std::vector<KyrStartupAttribute> attributes;
};

class KyrSpecCatalog {
  public:
    // Adds (or replaces) a startup of a catalogue. False for an empty catalogue, name or type.
    static bool AddStartup(const KyrStartupDefinition& startup);
    // The startup, or null.
    static const KyrStartupDefinition* FindStartup(const char* catalogue, const char* name);
    static std::vector<std::string> ListStartups(const char* catalogue);
    // True when a startup of the catalogue whose late type is the feature type, or derives from it, defines the
    // attribute.
    static bool DefinesAttribute(const char* catalogue, const char* featureType, const char* attribute);
};
