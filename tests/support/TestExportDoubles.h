// The doubles of the export-data tests of dimensions: a dimension model whose build runs a script instead (the
// library's build when none is given), a constraint answering the elements given, a recorded isolation, and the
// reads and writes of a dimension's three-point lines.
#pragma once
#include <functional>
#include <map>
#include <vector>

#include "KyrAnnAssociativity.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrIDimCst.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIIsolate.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

namespace dimexport {
// The model of the dimensions: the library's; a scripted one (the copy's) calls its script instead of building.
class ScriptedModel : public KyrDrwDimDimensionMdl {
public:
    HRESULT Build(int mode) override {
        if (!script) return KyrDrwDimDimensionMdl::Build(mode);
        ++builds;
        script();
        return S_OK;
    }
    std::function<void()> script;
    int builds = 0;
};

// The copy's constraint as the constraint modeler answers it: its three elements as the test gives them.
class Constraint : public KyrIDimCst {
public:
    HRESULT GetDimCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3,
                              KyrIContainer*) override {
        auto& elements = Elements()[GetImpl()];
        e1 = elements.size() > 0 ? elements[0] : nullptr;
        e2 = elements.size() > 1 ? elements[1] : nullptr;
        e3 = elements.size() > 2 ? elements[2] : nullptr;
        return S_OK;
    }
    static std::map<KyrBaseUnknown*, std::vector<KyrBaseUnknown_var>>& Elements() {
        static std::map<KyrBaseUnknown*, std::vector<KyrBaseUnknown_var>> elements;
        return elements;
    }
};

// The isolation of the copy, recorded.
class Isolation : public KyrIIsolate {
public:
    HRESULT Isolate(int mode) override {
        modes.push_back(mode);
        return S_OK;
    }
    std::vector<int> modes;
};

struct Three {
    KyrMathPoint2D p[3];
};
inline Three LineOf(KyrIDrwDimDimension* dimension) {
    double a[2], b[2], c[2];
    dimension->GetDimensionLine()->GetPoints(a, b, c);
    return {{KyrMathPoint2D(a[0], a[1]), KyrMathPoint2D(b[0], b[1]), KyrMathPoint2D(c[0], c[1])}};
}
inline Three ExtensionOf(KyrIDrwDimDimension* dimension) {
    double a[2], b[2], c[2];
    dimension->GetExtensionLine()->GetPoints(a, b, c);
    return {{KyrMathPoint2D(a[0], a[1]), KyrMathPoint2D(b[0], b[1]), KyrMathPoint2D(c[0], c[1])}};
}
inline void SetLine(KyrIDrwDimDimension* dimension, const Three& points, const KyrMathVector2D& shift) {
    KyrMathPoint2D q[3] = {points.p[0] + shift, points.p[1] + shift, points.p[2] + shift};
    double a[2] = {q[0].GetX(), q[0].GetY()}, b[2] = {q[1].GetX(), q[1].GetY()}, c[2] = {q[2].GetX(), q[2].GetY()};
    dimension->GetDimensionLine()->SetPoints(a, b, c);
}
inline void SetExtension(KyrIDrwDimDimension* dimension, const Three& points, const KyrMathVector2D& shift) {
    KyrMathPoint2D q[3] = {points.p[0] + shift, points.p[1] + shift, points.p[2] + shift};
    double a[2] = {q[0].GetX(), q[0].GetY()}, b[2] = {q[1].GetX(), q[1].GetY()}, c[2] = {q[2].GetX(), q[2].GetY()};
    dimension->GetExtensionLine()->SetPoints(a, b, c);
}
inline int KindOf(KyrBaseUnknown* element) {
    KyrIDrwConnector_var connector(element);
    if (!connector) return 4;
    KyrAnnAssociativity record;
    connector->GetAssociativity(record);
    return record.GetInt(2);
}
}  // namespace dimexport
