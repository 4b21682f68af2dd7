// Drafting annotations and leaders of a test drawing, answering the host's annotation behaviour
// (KyrDrwAnnotationStandIn) for the interfaces a test names; their records are what the host keeps.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "KyrDrwAnnotationStandIn.h"
#include "KyrMathTransformation2D.h"
#include "TestDrawing.h"

class TestAnnotations {
public:
    explicit TestAnnotations(TestDrawing& drawing) : _drawing(drawing) {}

    // Every annotation interface of the stand-in but the leader's own.
    static constexpr int kAnnotation = KyrStandInAnnotation | KyrStandInProperties | KyrStandInTextProperties |
                                       KyrStandInLeaders | KyrStandInLeadersAnchor;

    // A feature of that late type in the view, at (x, y), answering the interfaces of the flags (attached for the
    // late type on its first use in the session).
    KyrISpecObject_var Make(const char* lateType, int interfaces, double x = 0.0, double y = 0.0);
    // A leader feature ("DrwLeader", outside the view) with these points, added to the owner's leaders.
    KyrISpecObject_var AddLeader(KyrBaseUnknown* owner, const std::vector<KyrMathPoint2D>& points);

    static KyrDrwAnnotationBehaviour& Of(KyrBaseUnknown* feature) { return KyrDrwAnnotationStandIn::Of(feature); }
    static std::vector<KyrMathPoint2D> Points(KyrBaseUnknown* leader) { return Of(leader).points; }

private:
    TestDrawing& _drawing;
    std::set<std::string> _attached;
};

// The 2D transformation of coefficients (a11, a12, a21, a22, tx, ty): x' = a11 x + a21 y + tx, y' = a12 x + a22 y + ty.
KyrMathTransformation2D TestTransformation(double a11, double a12, double a21, double a22, double tx, double ty);
