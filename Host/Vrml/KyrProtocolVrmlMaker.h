// The VRML maker protocols: a maker writes the representation or primitive it was made for (GetImpl) into
// the export whose options it is given, and answers 0. The host registers makers of its own 2D primitives
// (lines, elliptic and circle arcs, polygons, geometric texts) under both protocols; they journal what they
// write in the options.
#pragma once
#include "KyrVizBaseCodeExtension.h"

class KyrVrmlOptions;
class KyrVrml2Options;

class KyrProtocolVrmlMaker : public KyrVizBaseCodeExtension {
public:
    // The protocol's name, under which its makers are registered.
    static const char* ClassID() { return "KyrProtocolVrmlMaker"; }
    virtual int Write(KyrVrmlOptions* options) = 0;
};

class KyrProtocolVrml2Maker : public KyrVizBaseCodeExtension {
public:
    static const char* ClassID() { return "KyrProtocolVrml2Maker"; }
    virtual int Write(KyrVrml2Options* options) = 0;
};
