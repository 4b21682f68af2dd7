#include "KyrDrwDimDimensionGraphicServices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KyrDftAnnotationToolBox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimLegacyAccess.h"
#include "KyrEDftGraphicDimension.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnDimension.h"
#include "KyrIAnnDimensionGeometry.h"
#include "KyrIAnnPresentation.h"
#include "KyrIDft3DViewContext.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrIDrwTextProperties.h"
#include "KyrILgcDimension.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "LgcTextGpVersionner.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionGraphicServices");

namespace {

// One element of the drawn dimension line.
struct LineElement {
    int kind = 0, form = 0;
    KyrMathPoint2D a, b, c;
};

// The drawn line elements of a drafting dimension: false after a failed check (count or element unread).
bool ReadLineElements(KyrIDftGraphicDimension* graphic, std::vector<LineElement>& elements) {
    int count = 0;
    if (!KyrCheckBool(SUCCEEDED(graphic->GetNumberOfLineElements(count)), "")) return false;
    for (int i = 1; i <= count; ++i) {
        LineElement element;
        if (!KyrCheckBool(
                SUCCEEDED(graphic->GetLineElement(i, element.kind, &element.a, &element.b, &element.c, element.form)),
                ""))
            return false;
        elements.push_back(element);
    }
    return true;
}

// A dimension drawn through a legacy element: not null and no annotation dimension (whose geometry the annotation
// roads below read); false after a failed check.
bool DraftingDimension(KyrIDrwDimDimension* dimension) {
    if (!KyrCheckPointer(dimension, "")) return false;
    return KyrCheckPointer(KyrIAnnDimension_var(dimension) ? nullptr : dimension, "");
}

KyrMathPoint2D Middle(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return KyrMathPoint2D((a.GetX() + b.GetX()) * 0.5, (a.GetY() + b.GetY()) * 0.5);
}

// The geometry an annotation dimension is drawn with: its dimension geometry and that geometry's dimension line
// (null when it has none); false after a failed check on a missing dimension geometry, or on a missing line when
// one is needed.
bool AnnotationGeometry(KyrIAnnDimension* annotation, KyrIAnnDimensionGeometry_var& geometry,
                        KyrIAnnDimLineGeometry_var& line, bool lineNeeded) {
    KyrBaseUnknown_var held;
    annotation->GetDimensionGeometry(held);
    geometry = KyrIAnnDimensionGeometry_var(held.get());
    if (!KyrCheckPointer(geometry.get(), "")) return false;
    KyrBaseUnknown_var lineHeld;
    geometry->GetDimLineGeometry(lineHeld);
    line = KyrIAnnDimLineGeometry_var(lineHeld.get());
    return !lineNeeded || KyrCheckPointer(line.get(), "");
}

// The two points of an annotation dimension's carrier sub-part; false after a failed check.
bool CarrierPoints(KyrIAnnDimension* annotation, KyrMathPoint2D& first, KyrMathPoint2D& second) {
    KyrIAnnDimensionGeometry_var geometry;
    KyrIAnnDimLineGeometry_var line;
    if (!AnnotationGeometry(annotation, geometry, line, true)) return false;
    KyrBaseUnknown_var held;
    line->GetCarrier(held);
    KyrIAnnDimCarrier_var carrier(held.get());
    if (!KyrCheckPointer(carrier.get(), "")) return false;
    carrier->GetPoints(first, second);
    return true;
}

// The drawn line elements of a drafting dimension; false after a failed check.
bool DrawnLineElements(KyrIDrwDimDimension* dimension, std::vector<LineElement>& elements) {
    if (!DraftingDimension(dimension)) return false;
    KyrIDftGraphicDimension_var graphic(dimension);
    if (!KyrCheckPointer(graphic.get(), "")) return false;
    return ReadLineElements(graphic.get(), elements);
}

// The angle from u to v in radians, in [0, 2 pi).
double PositiveAngle(const KyrMathVector2D& u, const KyrMathVector2D& v) {
    double angle = u.GetAngleTo(v);
    return angle < 0.0 ? angle + Kyr2PI : angle;
}

KyrMathVector2D Unit(KyrMathVector2D v) {
    v.Normalize();
    return v;
}

// The factor between the stored extension-line blankings and overruns and their drawn size.
HRESULT GetVisualScaleFactor(KyrIDrwDimDimension_var dimension, double& factor) {
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    KyrIAnnPresentation_var presentation(dimension.get());
    if (!KyrCheckPointer(presentation.get(), "")) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var context;
    presentation->Get2DPresentationContext(context);
    if (!KyrCheckPointer(context.get(), "")) return E_UNEXPECTED;
    factor = 1.0;
    int kind = 0;
    context->GetContextKind(kind);
    double second = 0.0;
    if (kind == 3) {
        // The scale of a view seen from its 3D source: the context's own.
        double scale = 1.0;
        if (KyrIDft3DViewContext_var view{context.get()})
            if (SUCCEEDED(context->GetScale(scale, second))) factor = scale;
        return S_OK;
    }
    KyrIDrwTextProperties_var properties(dimension.get());
    if (!properties) return E_FAIL;
    int mode = 0;
    if (FAILED(properties->GetScaleMode(mode)) || mode == 0) return S_OK;
    return context->GetScale(factor, second);
}

// The extension lines and the visual factor: false after a failed check. A factor of 0 or not finite would
// store infinities: it fails too.
bool ExtensionLinesAndFactor(KyrIDrwDimDimension* dimension, KyrIDrwDimExtensionLine_var& lines, double& factor) {
    if (!KyrCheckPointer(dimension, "")) return false;
    lines = dimension->GetExtensionLine();
    if (!KyrCheckPointer(lines.get(), "")) return false;
    factor = 1.0;
    const HRESULT found = GetVisualScaleFactor(KyrIDrwDimDimension_var(dimension), factor);
    return KyrCheckBool(SUCCEEDED(found) && std::isfinite(factor) && factor != 0.0, "");
}

// The two stored values of the extension lines read, times the visual factor.
HRESULT ReadAsDrawn(KyrIDrwDimDimension* dimension, double& first, double& second,
                    void (KyrIDrwDimExtensionLine::*read)(double&, double&)) {
    KyrIDrwDimExtensionLine_var lines;
    double factor = 1.0;
    if (!ExtensionLinesAndFactor(dimension, lines, factor)) return E_UNEXPECTED;
    double left = 0.0, right = 0.0;
    ((*lines).*read)(left, right);
    first = left * factor;
    second = right * factor;
    return S_OK;
}

// The two drawn values written, divided by the visual factor.
HRESULT WriteAsDrawn(KyrIDrwDimDimension* dimension, double first, double second,
                     void (KyrIDrwDimExtensionLine::*write)(double, double)) {
    KyrIDrwDimExtensionLine_var lines;
    double factor = 1.0;
    if (!ExtensionLinesAndFactor(dimension, lines, factor)) return E_UNEXPECTED;
    ((*lines).*write)(first / factor, second / factor);
    return S_OK;
}
}  // namespace

int KyrDrwDimDimensionGraphicServices::GetDimLinePoints(KyrIDrwDimDimension* dimension, KyrMathPoint2D& p1,
                                                        KyrMathPoint2D& p2, KyrMathPoint2D& p3) {
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    KyrIAnnDimension_var annotation(dimension);
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (line) {
        double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
        line->GetPoints(a, b, c);
        p1 = KyrMathPoint2D(a[0], a[1]);
        p2 = KyrMathPoint2D(b[0], b[1]);
        p3 = KyrMathPoint2D(c[0], c[1]);
        const int type = dimension->GetDimType();
        switch (type) {
            case 0:
            case 1:
            case 2:
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
            case 10:
            case 11:
            case 12:
            case 14:
            case 20:
            case 23:
            case 26:
                return 1;
            case 4:
                return 2;
            case 3:
            case 22: {
                KyrDrwDimRepresentation representation{};
                KyrBaseUnknown_var element;
                double angle = 0.0;
                if (FAILED(line->GetDirection(representation, element, angle))) {
                    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Failed to get direction", kyrCheckSource,
                                           __LINE__);
                    return 0;
                }
                return static_cast<int>(representation) == 7 ? 3 : 1;
            }
            default:
                return 0;
        }
    }
    if (annotation) {
        p1 = KyrMathPoint2D(0.0, 0.0);
        p2 = KyrMathPoint2D(0.0, 1.0);
        p3 = KyrMathPoint2D(0.5, -0.5);
        return 1;
    }
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
    return 1;
}

HRESULT KyrDrwDimDimensionGraphicServices::GetDimLineMiddlePoint(KyrIDrwDimDimension* dimension, KyrMathPoint2D& middle,
                                                                 KyrMathVector2D& direction) {
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    if (KyrIAnnDimension_var annotation{dimension}) {
        KyrIAnnDimensionGeometry_var geometry;
        KyrIAnnDimLineGeometry_var line;
        if (!AnnotationGeometry(annotation.get(), geometry, line, false)) return E_UNEXPECTED;
        if (line) {
            KyrMathPoint2D p1, p2;
            line->GetExtremities(p1, p2);
            geometry->GetExtremities(p1, p2);
            const int kind = line->GetKind();
            middle = Middle(p1, p2);
            // On an arc the middle is brought onto the arc, at the radius of the first extremity.
            if (kind == 1) {
                KyrMathPoint2D centre;
                line->GetArcCenter(centre);
                const double radius = (p1 - centre).Norm();
                const KyrMathVector2D towards = Unit(middle - centre) * radius;
                middle = KyrMathPoint2D(centre.GetX() + towards.GetX(), centre.GetY() + towards.GetY());
            }
            direction = Unit(p2 - p1);
            return S_OK;
        }
        KyrBaseUnknown_var held;
        annotation->GetOtherGeometry(held);
        KyrIAnnPointGeometry_var other(held.get());
        if (!KyrCheckPointer(other.get(), "")) return E_UNEXPECTED;
        other->GetPoint(middle);
        direction = KyrMathVector2D(0.0, 1.0);
        return S_OK;
    }
    if (!DraftingDimension(dimension)) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (KyrIDrwDimDimensionLineLinear_var linear{line.get()})
        if (linear->IsForshorten() != 0) return E_FAIL;
    LgcTextGpVersionner versionner(KyrDrwDimVersionOf(dimension));
    KyrIDrwDrwDimMdl_var model(dimension);
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    KyrILgcDimension_var legacy;
    model->GetLgcDimension(legacy);
    if (!KyrCheckPointer(legacy.get(), "")) return E_UNEXPECTED;
    // The middle is the first mid point the legacy element gives; its direction that of the drawn line from its
    // first to its second point, on an arc the tangent at the middle.
    KyrMathPoint2D m1, m2;
    const HRESULT status = legacy->GetMidPoints(m1, m2);
    if (FAILED(status)) return status;
    KyrMathPoint2D a, b, centre;
    int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
    legacy->GetDimensionLine(a, flagA, lineA, b, flagB, lineB, arc, centre);
    middle = m1;
    if (arc != 0) {
        KyrMathVector2D radial = m1 - centre;
        direction = Unit(KyrMathVector2D(-radial.GetY(), radial.GetX()));
    } else {
        direction = Unit(b - a);
    }
    return status;
}

HRESULT KyrDrwDimDimensionGraphicServices::GetTextBox(KyrIDrwDimDimension* dimension, KyrMathPoint2D& c1,
                                                      KyrMathPoint2D& c2, KyrMathPoint2D& c3, KyrMathPoint2D& c4) {
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    KyrIDrwAnnotationComponent_var component(dimension);
    if (!KyrCheckPointer(component.get(), "")) return E_UNEXPECTED;
    component->GetBox(c1, c2, c3, c4);
    return S_OK;
}

HRESULT KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(KyrIDrwDimDimension* dimension,
                                                                       KyrMathPoint2D& point) {
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    KyrIDftGraphicDimension_var graphic(dimension);
    if (!KyrCheckPointer(graphic.get(), "")) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), "")) return E_UNEXPECTED;
    std::vector<LineElement> elements;
    if (!ReadLineElements(graphic.get(), elements)) return E_UNEXPECTED;
    const int representation = line->GetRepresentation();
    KyrMathPoint2D p1(0.0, 0.0), p2(0.0, 0.0);
    int form = -1;
    for (const LineElement& e : elements) {
        if (e.kind == 1) {
            p1 = e.a;
            p2 = e.b;
            form = e.form;
        }
        if ((e.kind == 2 && representation == 1) || (e.kind == 3 && representation == 2) ||
            (e.kind == 4 && representation == 3)) {
            point = e.b;
            return S_OK;
        }
    }
    const unsigned char symmetry = dimension->GetSymmetryMode();
    const int type = dimension->GetDimType();
    KyrMathPoint2D c[4];
    if (form == 1) {
        if (type == 9) {
            int symbols = 0;
            if (SUCCEEDED(line->GetNumberOfSymbols(symbols)) && symbols == 1) return point = p2, S_OK;
        }
        if (type == 14) {
            int chamfer = 0;
            if (KyrIDftDimChamfer_var chamferOf{dimension})
                if (SUCCEEDED(chamferOf->GetRepresentationType(&chamfer)) && chamfer == 2) return point = p2, S_OK;
        }
        if ((type >= 5 && type <= 8) || type == 23 || type == 24 || symmetry == 1) return point = p2, S_OK;
        double pa[2] = {0, 0}, pb[2] = {0, 0};
        line->GetPoints(pa, pb, nullptr);
        KyrMathPoint2D a(pa[0], pa[1]), b(pb[0], pb[1]);
        if ((b - a).Dot(p2 - p1) < 0.0) std::swap(a, b);
        GetTextBox(dimension, c[0], c[1], c[2], c[3]);
        const KyrMathVector2D v = b - a;
        if (v.Norm() < KyrDibTolerances::GetTolerance(1)) {
            const KyrMathPoint2D m((c[1].GetX() + c[3].GetX()) / 2, (c[1].GetY() + c[3].GetY()) / 2);
            point = (m - p2).Norm() <= (m - p1).Norm() ? p2 : p1;
            return S_OK;
        }
        double s[4], t[4];
        for (int k = 0; k < 4; ++k) {
            s[k] = v.Dot(c[k] - a);
            t[k] = v.Dot(c[k] - b);
        }
        for (int k = 1; k < 4; ++k)
            if (s[k] * s[0] < 0.0) return point = p1, S_OK;
        if (s[0] < 0.0) return point = p1, S_OK;
        for (int k = 1; k < 4; ++k)
            if (t[k] * t[0] < 0.0) return point = p2, S_OK;
        if (t[0] <= 0.0) {
            point = KyrMathPoint2D(0.0, 0.0);
            return E_FAIL;
        }
        return point = p2, S_OK;
    }
    if (form == 2) {
        if (symmetry == 1) return point = p1, S_OK;
        double pa[2] = {0, 0}, pb[2] = {0, 0}, pc[2] = {0, 0};
        line->GetPoints(pa, pb, pc);
        const KyrMathPoint2D a(pa[0], pa[1]), b(pb[0], pb[1]), centre(pc[0], pc[1]);
        const double alpha = PositiveAngle(a - centre, b - centre);
        GetTextBox(dimension, c[0], c[1], c[2], c[3]);
        for (const KyrMathPoint2D& corner : c) {
            const double beta = PositiveAngle(a - centre, corner - centre);
            if (beta > alpha) return point = beta <= alpha / 2 + KyrPI ? p2 : p1, S_OK;
        }
        return E_FAIL;
    }
    return E_FAIL;
}

HRESULT KyrDrwDimDimensionGraphicServices::GetStartPointOfSecondaryPart(KyrIDrwDimDimension* dimension,
                                                                        KyrMathPoint2D& point) {
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    if (KyrIAnnDimension_var annotation{dimension}) {
        KyrIAnnDimensionGeometry_var geometry;
        KyrIAnnDimLineGeometry_var line;
        if (!AnnotationGeometry(annotation.get(), geometry, line, true)) return E_UNEXPECTED;
        // An empty list has no first point: the middle of the extremities is answered as when the list fails.
        std::vector<KyrMathPoint2D> points;
        if (SUCCEEDED(line->GetSecondaryPartPoints(points)) && !points.empty()) {
            point = points.front();
            return S_OK;
        }
        KyrMathPoint2D first, second;
        geometry->GetExtremities(first, second);
        point = Middle(first, second);
        return S_FALSE;
    }
    std::vector<LineElement> elements;
    if (!DrawnLineElements(dimension, elements)) return E_UNEXPECTED;
    for (const LineElement& e : elements)
        if (e.kind == 2 || e.kind == 4) return point = e.a, S_OK;
    return E_FAIL;
}

HRESULT KyrDrwDimDimensionGraphicServices::GetMainLeaderPartExtremities(KyrIDrwDimDimension* dimension,
                                                                        KyrMathPoint2D& p1, KyrMathPoint2D& p2) {
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    // The carrier's first point is the leader's end at p2, its second the one at p1.
    if (KyrIAnnDimension_var annotation{dimension})
        return CarrierPoints(annotation.get(), p2, p1) ? S_OK : E_UNEXPECTED;
    std::vector<LineElement> elements;
    if (!DrawnLineElements(dimension, elements)) return E_UNEXPECTED;
    for (const LineElement& e : elements)
        if (e.kind == 3) {
            p1 = e.a;
            p2 = e.b;
            return S_OK;
        }
    return E_FAIL;
}

HRESULT KyrDrwDimDimensionGraphicServices::GetValuePositionOnCarrierSubPart(KyrIDrwDimDimension* dimension,
                                                                            KyrMathPoint2D& point) {
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    if (KyrIAnnDimension_var annotation{dimension}) {
        KyrMathPoint2D first;
        return CarrierPoints(annotation.get(), first, point) ? S_OK : E_UNEXPECTED;
    }
    if (!DraftingDimension(dimension)) return E_UNEXPECTED;
    KyrIDrwDrwDimMdl_var model(dimension);
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    KyrILgcDimension_var legacy;
    model->GetLgcDimension(legacy);
    if (!KyrCheckPointer(legacy.get(), "")) return E_UNEXPECTED;
    LgcTextGpVersionner versionner(KyrDrwDimVersionOf(dimension));
    double scaleX = 1.0, scaleY = 1.0, angle = 0.0;
    if (!KyrCheckBool(SUCCEEDED(KyrDftAnnotationToolBox::GetViewScaleForAnnotVisu(dimension, scaleX, scaleY, angle)),
                      ""))
        return E_UNEXPECTED;
    KyrCheckBool(scaleX == scaleY, "Non-uniform scaling not supported");
    const double scale = std::min(scaleX, scaleY);
    const LgcDimValueInfo info = legacy->GetValueInfo();
    point = info.Origin + info.AlongDirection * (info.AlongOffset / scale);
    return S_OK;
}

HRESULT KyrDrwDimDimensionGraphicServices::GetExtLineVisualBlankings(KyrIDrwDimDimension* dimension, double& first,
                                                                     double& second) {
    return ReadAsDrawn(dimension, first, second, &KyrIDrwDimExtensionLine::GetSideGaps);
}

HRESULT KyrDrwDimDimensionGraphicServices::SetExtLineVisualBlankings(KyrIDrwDimDimension* dimension, double first,
                                                                     double second) {
    return WriteAsDrawn(dimension, first, second, &KyrIDrwDimExtensionLine::SetSideGaps);
}

HRESULT KyrDrwDimDimensionGraphicServices::GetExtLineVisualOverruns(KyrIDrwDimDimension* dimension, double& first,
                                                                    double& second) {
    return ReadAsDrawn(dimension, first, second, &KyrIDrwDimExtensionLine::GetSideOverruns);
}

HRESULT KyrDrwDimDimensionGraphicServices::SetExtLineVisualOverruns(KyrIDrwDimDimension* dimension, double first,
                                                                    double second) {
    return WriteAsDrawn(dimension, first, second, &KyrIDrwDimExtensionLine::SetSideOverruns);
}
