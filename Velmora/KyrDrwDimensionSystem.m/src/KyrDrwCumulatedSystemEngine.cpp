/*
 * Arranges the values of a cumulated system, giving each text the stretch between the previous
 * member's end and its own. SpecificAlignValues is the entry: it reads a layout code from the
 * drafting standard and picks one of three layouts, which walk the list and carry that end
 * forward, so list order matters. With funnels on, the two linear ones widen stretches too short
 * for the text and carry the shifted end on. AddFunnel only stores the flag and must therefore be
 * called before the layout.
 */
#include "KyrDrwCumulatedSystemEngine.h"

#include <algorithm>
#include <cmath>

#include "KyrDibTolerances.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrDrwSystemMemberPoints.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFunnel.h"
#include "KyrIDrwProperties.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcStdParameter.h"
#include "KyrMathConstants.h"
#include "KyrSystemEngineMath.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwCumulatedSystemEngine");

using namespace KyrSystemEngineMath;

namespace {
// The length tolerance, read at load.
const double kTolerance = KyrDibTolerances::GetTolerance(1);
constexpr double kFreeLength1 = 7.0;
constexpr double kFreeLength2 = 5.0;
constexpr double kFunnelAngle = 15.0;
constexpr double kFirstFunnelHeight = 2.0;

// Refreshes the member's graphic properties; an internal check for a member without them.
void Refresh(KyrBaseUnknown* member, int line) {
    KyrIDrwProperties_var properties(member);
    if (!properties) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
        return;
    }
    int mode = 0;
    properties->RefreshProperties(mode);
}

// Mode 1 centres the value on the target and mode 2 places it without centring; other modes, and
// targets that are not finite, leave it where it is.
void Place(const KyrIDrwDimDimension_var& member, const KyrMathPoint2D& target, int mode) {
    if (!IsFinite(target)) return;
    if (mode == 1)
        KyrDrwSystemEngineServices::PlaceValueCentred(member, target);
    else if (mode == 2)
        KyrDrwSystemEngineServices::PlaceValue(member, target);
}

// The member's value goes back to its default position when its two value positions lie apart.
void ResetWhenApart(KyrIDrwDimDimension* member) {
    if (ValuePosition(member, 0).DistanceTo(ValuePosition(member, 1)) > kTolerance) {
        member->ResetValuePosition();
        KyrDrwSystemMemberPoints::Moved(member);
    }
}
}  // namespace

KyrDrwCumulatedSystemEngine::KyrDrwCumulatedSystemEngine(const KyrListValKyrBaseUnknown_var& members,
                                                         KyrDrwSystOffsetMode offsetMode, double offset,
                                                         KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                                                         int valuePlacementMode)
    : KyrDrwSystemEngine(members, offsetMode, offset, valueAlignment, valueOffset, valuePlacementMode) {
    _systemType = 3;
}

KyrDrwCumulatedSystemEngine::~KyrDrwCumulatedSystemEngine() = default;

HRESULT KyrDrwCumulatedSystemEngine::AddFunnel(unsigned char flag) {
    _funnel = flag;
    return S_OK;
}

// The answer stays 2 whenever the way from view to container to standard breaks off, so 2 is the
// default layout.
int KyrDrwCumulatedSystemEngine::ReadLayoutCode(const KyrIDrwDimDimension_var& member) {
    int code = 2;
    KyrIAnn2DPresentationContext_var view = KyrDrwDimServices::GetView(member);
    KyrISpecObject_var feature(view.get());
    if (!feature) return code;
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrIDrwAccessContainer_var access(container.get());
    if (!access) return code;
    void* answered = nullptr;
    if (FAILED(access->GetLgcContainer(IID_KyrIAnnotationStandard, &answered))) answered = nullptr;
    KyrIAnnotationStandard_var standard = KyrAdopt(static_cast<KyrIAnnotationStandard*>(answered));
    if (!standard) return code;
    int origin = 0;
    standard->GetParameter(&LgcStd_SREFDI, &code, &origin, 0);
    return code;
}

// Accepts alignments 0 to 3 and 5. With 5 the values go back to their defaults and the layouts
// place none, though they still handle funnels. Code 1 leads to the angular or the linear layout,
// code 2 to the funnel layout; an angular system under code 2 gets no layout.
HRESULT KyrDrwCumulatedSystemEngine::SpecificAlignValues(const KyrListValKyrBaseUnknown_var& list, int a,
                                                         unsigned char flag) {
    if (list.Size() == 0 || (a > 3 && a != 5) || a < 0) return E_FAIL;
    KyrIDrwDimDimension_var first(list[1].get());
    if (!first || !KyrDrwDimServices::GetView(first)) return E_FAIL;
    // -1 stands for the whole list. With an added dimension, the reset for 5 and the placing of
    // values start at its position; if the list does not hold it, nothing is done and that counts
    // as success.
    int from = -1;
    if (_addedDimension) {
        from = Find(list, _addedDimension.get());
        if (from == 0) return S_OK;
    }
    const int code = ReadLayoutCode(first);
    if (a == 5) {
        for (int i = 1; i <= list.Size(); ++i)
            if (KyrIDrwDimDimension_var member(list[i].get()); member && (from == -1 || i >= from)) {
                member->ResetValuePosition();
                KyrDrwSystemMemberPoints::Moved(member.get());
            }
        for (int i = 1; i <= list.Size(); ++i)
            if (KyrIDrwProperties_var properties(list[i].get()); properties) {
                int mode = 0;
                properties->RefreshProperties(mode);
            }
    }
    if (code == 1) {
        if (IsAngular())
            AngularLayout(list, a, from);
        else
            LinearLayout(list, a, from);
    } else if (code == 2 && !IsAngular()) {
        FunnelLayout(list, flag);
    }
    return S_OK;
}

// d3 serves as the centre of the arcs, and each value goes on the arc from the previous end to the
// member's own. Members before from are read but not placed, because their ends are the starts of
// later ones.
void KyrDrwCumulatedSystemEngine::AngularLayout(const KyrListValKyrBaseUnknown_var& list, int a, int from) {
    KyrIDrwDimDimension_var first(list[1].get());
    const KyrDrwSystemMemberPoints::Points p = KyrDrwSystemMemberPoints::Read(first.get());
    KyrMathPoint2D A = p.d1, B = p.d2;
    const KyrMathPoint2D C = p.d3;
    unsigned char reversed = 0;
    if (GetReferenceExtensionLineNumber(first) == 2) {
        std::swap(A, B);
        reversed = 1;
    }
    if (a != 5 && (from == -1 || from == 1)) PlaceAngularValue(first, A, B, C, a, reversed);
    for (int i = 2; i <= list.Size(); ++i) {
        KyrIDrwDimDimension_var member(list[i].get());
        if (!member) continue;
        const KyrMathPoint2D s = B;
        const KyrDrwSystemMemberPoints::Points q = KyrDrwSystemMemberPoints::Read(member.get());
        const int side = GetReferenceExtensionLineNumber(member);
        if (side == 1) {
            B = q.d2;
        } else if (side == 2) {
            B = q.d1;
            reversed = 1;
        }
        if (a != 5 && (from == -1 || i >= from)) PlaceAngularValue(member, s, B, C, a, reversed);
    }
}

// Places each value between the previous end and the member's own, widening short stretches when
// funnels are on. At inverse scale 1, a stretch of 10 with a text of 6 leaves 4, less than the
// free 7, so x is 6 + 7 - 10 = 3: the funnel becomes 3 wide and the end moves out by 3.
void KyrDrwCumulatedSystemEngine::LinearLayout(const KyrListValKyrBaseUnknown_var& list, int a, int from) {
    const double free = kFreeLength1 * _inverseScale;
    double height = kFirstFunnelHeight * _inverseScale;
    const unsigned char graphic = _funnel ? 0 : 1;
    KyrIDrwDimDimension_var first(list[1].get());
    KyrMathPoint2D A, B;
    double key = 0.0;
    ComputeMemberExtent(first.get(), A, B, key, graphic);
    double w = GetValueLength(first.get());
    int a1 = a, m1 = _valuePlacementMode;
    if (_funnel) {
        const double length = A.DistanceTo(B);
        if (free > length - w) {
            // In a widened stretch the text is centred whatever alignment was asked for, so the
            // free length is shared by both sides.
            a1 = 1;
            m1 = 1;
            const double x = std::fabs(w + free - length);
            B = B + Unit(B - A) * x;
            height = std::max(height, GetValueDepth(first));
            // x is a scaled length; dividing by the inverse scale gives the width the funnel is
            // set to.
            ApplyFunnel(first, x / _inverseScale, kFunnelAngle, height);
        } else {
            RemoveFunnel(first);
        }
    }
    if (GetReferenceExtensionLineNumber(first) == 2) std::swap(A, B);
    if (a != 5 && (from == -1 || from == 1)) PlaceLinearValue(first, A, B, w, a1, m1);
    for (int i = 2; i <= list.Size(); ++i) {
        KyrIDrwDimDimension_var member(list[i].get());
        if (!member) continue;
        const KyrMathPoint2D s = B;
        KyrMathPoint2D e1, e2, q;
        ComputeMemberExtent(member.get(), e1, e2, key, graphic);
        if (GetReferenceExtensionLineNumber(member) == 1) {
            q = e1;
            B = e2;
        } else {
            B = e1;
            q = e2;
        }
        // The end carried over may already lie beyond this member's line. If it stands at 23 from
        // q and this line at 20, the stretch counts as -3; a text of 6 then gives x = 6 + 7 + 3 =
        // 16 and an end at 36, again 13 past the previous one.
        const double sense = B.DistanceTo(q) >= s.DistanceTo(q) ? 1.0 : -1.0;
        w = GetValueLength(member.get());
        int ai = a;
        if (_funnel) {
            const double length = B.DistanceTo(s) * sense;
            if (free > length - w) {
                ai = 1;
                const double x = std::fabs(w + free - length);
                B = B + Unit(B - q) * x;
                // The height never falls along the list, so a later funnel is at least as high as
                // those before it.
                height = std::max(height, GetValueDepth(first));
                ApplyFunnel(member, x / _inverseScale, kFunnelAngle, height);
            } else {
                RemoveFunnel(member);
            }
        }
        if (a != 5 && (from == -1 || i >= from)) PlaceLinearValue(member, s, B, w, ai, _valuePlacementMode);
    }
}

// Makes room for a text centred on the end of its line, so only half of it counts against the
// stretch. At inverse scale 1, a stretch of 6 and a text of 4 leave 4, less than the free 5, and
// the funnel is 2 + 5 - 6 = 1 wide. The text is then centred at 7 and reaches 9, which is why the
// end moves by x + half = 3.
void KyrDrwCumulatedSystemEngine::FunnelLayout(const KyrListValKyrBaseUnknown_var& list, unsigned char flag) {
    const double free = kFreeLength2 * _inverseScale;
    double height = kFirstFunnelHeight;
    const unsigned char graphic = _funnel ? 0 : 1;
    KyrIDrwDimDimension_var first(list[1].get());
    KyrMathPoint2D P, B, Q;
    double key = 0.0;
    ComputeMemberExtent(first.get(), P, B, key, graphic);
    if (_funnel) {
        const double length = B.DistanceTo(P), half = 0.5 * GetValueLength(first.get());
        if (free > length - half) {
            const double x = std::fabs(half + free - length);
            B = B + Unit(B - P) * (x + half);
            height = std::max(height, GetValueDepth(first));
            ApplyFunnel(first, x / _inverseScale, kFunnelAngle, height);
        } else {
            RemoveFunnel(first);
        }
    }
    if (flag) ResetWhenApart(first.get());
    for (int i = 2; i <= list.Size(); ++i) {
        KyrIDrwDimDimension_var member(list[i].get());
        if (!member) continue;
        KyrMathPoint2D e1, e2;
        ComputeMemberExtent(member.get(), e1, e2, key, graphic);
        double sense = 1.0;
        KyrMathVector2D v(0.0, 0.0);
        const int side = GetReferenceExtensionLineNumber(member);
        if (side == 1) {
            P = B;
            Q = e1;
            B = e2;
            v = B - Q;
            sense = v.Norm() >= P.DistanceTo(Q) ? 1.0 : -1.0;
        } else if (side == 2) {
            B = P;
            P = e1;
            Q = e2;
            v = P - Q;
            sense = v.Norm() >= B.DistanceTo(Q) ? 1.0 : -1.0;
        }
        if (_funnel) {
            const double length = B.DistanceTo(P) * sense, half = 0.5 * GetValueLength(member.get());
            if (free > length - half) {
                const double x = std::fabs(half + free - length);
                B = B + Unit(v) * (x + half);
                height = std::max(height, GetValueDepth(first));
                ApplyFunnel(member, x / _inverseScale, kFunnelAngle, height);
            } else {
                RemoveFunnel(member);
            }
        }
        if (flag) ResetWhenApart(member.get());
    }
}

// Alignment 1 takes the middle, 2 the start and 3 the end, the last two set in by the offset. Mode
// 1 places the centre, so half the text is added: text 6, offset 2 and inverse scale 1 give 5,
// while mode 2 gives 2. Other alignments and modes move nothing and answer S_OK.
HRESULT KyrDrwCumulatedSystemEngine::PlaceLinearValue(const KyrIDrwDimDimension_var& member, const KyrMathPoint2D& a,
                                                      const KyrMathPoint2D& b, double w, int alignment, int mode) {
    double g = _valueOffset;
    // An offset whose size is below twice the tolerance, or that is not a number, is raised to
    // that minimum, which keeps the value off the end itself.
    if (!(std::fabs(g) >= 2.0 * kTolerance)) g = 2.0 * kTolerance;
    if (!member) return E_FAIL;
    const double along = (mode == 1 ? w * 0.5 : 0.0) + g * _inverseScale;
    if (mode != 1 && mode != 2) return S_OK;
    if (alignment == 1)
        Place(member, Middle(a, b), mode);
    else if (alignment == 2)
        Place(member, a + Unit(b - a) * along, mode);
    else if (alignment == 3)
        Place(member, b + Unit(a - b) * along, mode);
    return S_OK;
}

// Turns the offset along the arc into an angle by dividing by the radius: offset 2, half a text of
// 3, inverse scale 1 and radius 50 give 0.1 radians, turned inwards from a or b.
HRESULT KyrDrwCumulatedSystemEngine::PlaceAngularValue(const KyrIDrwDimDimension_var& member, const KyrMathPoint2D& a,
                                                       const KyrMathPoint2D& b, const KyrMathPoint2D& c, int alignment,
                                                       unsigned char reversed) {
    if (!member) return E_FAIL;
    const double r = a.DistanceTo(c);
    KyrMathPoint2D target;
    if (alignment == 2 || alignment == 3) {
        double w = 0.0;
        if (_valuePlacementMode == 1) {
            // The value is put on the end and refreshed first, so that its length is measured
            // close to where it will stand.
            KyrDrwSystemEngineServices::PlaceValueCentred(member, alignment == 2 ? a : b);
            Refresh(member.get(), __LINE__);
            w = GetValueLength(member.get());
        }
        double phi = r > 0.0 ? (_inverseScale * _valueOffset + 0.5 * w) / r : 0.0;
        if (!(phi <= 2.0 * KyrPI)) phi = 0.0;
        if (reversed) phi = -phi;
        target = alignment == 2 ? Rotate(a, c, phi) : Rotate(b, c, -phi);
    } else if (alignment == 1) {
        double theta = (a - c).GetAngleTo(b - c);
        // A reversed system goes round the other way: 90 degrees becomes -270, and the middle lies
        // at -135. Zero stays zero.
        if (reversed) theta += theta < 0.0 ? 2.0 * KyrPI : theta > 0.0 ? -2.0 * KyrPI : 0.0;
        target = Rotate(a, c, theta / 2.0);
    } else {
        return S_OK;
    }
    Place(member, target, _valuePlacementMode);
    return S_OK;
}

// Derives from the text box the least height a funnel needs. Of the two corners projected on the
// second extension line, the smaller parameter between 0 and 1 counts: 0.8 gives the distance from
// the line's origin to its point at 0.2. When neither falls inside, the depth is 0 and the
// caller's height stands.
double KyrDrwCumulatedSystemEngine::GetValueDepth(const KyrIDrwDimDimension_var& member) {
    KyrIDrwAnnotationComponent_var component(member.get());
    if (!component) return 0.0;
    KyrMathPoint2D corners[4];
    component->GetBox(corners[0], corners[1], corners[2], corners[3]);
    KyrMathLine2D line1, line2;
    if (FAILED(ComputeExtensionLines(member.get(), line1, line2))) return 0.0;
    double tau = 1.0;
    for (int corner : {0, 2}) {
        const double p = line2.GetParam(corners[corner]);
        if (p > 0.0 && p < tau) tau = p;
    }
    if (tau < 1.0) return line2.GetOrigin().DistanceTo(line2.GetPoint(1.0 - tau));
    return 0.0;
}

void KyrDrwCumulatedSystemEngine::ApplyFunnel(const KyrIDrwDimDimension_var& member, double width, double angle,
                                              double height) {
    if (!member) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return;
    }
    // A funnel that is not finite would be written into the member.
    if (!std::isfinite(width) || !std::isfinite(angle) || !std::isfinite(height)) return;
    KyrIDrwDimExtensionLineLinear_var extension(member->GetExtensionLine().get());
    if (!extension) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return;
    }
    KyrIDrwDimFunnel_var funnel;
    if (extension->HasFunnel()) {
        funnel = extension->GetFunnel();
        if (!funnel) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            return;
        }
        // A funnel that already fits is left alone, which saves the writes and the refresh on a
        // repeated layout.
        if (std::fabs(funnel->GetWidth() - width) < kTolerance && std::fabs(funnel->GetAngle() - angle) < kTolerance &&
            std::fabs(funnel->GetHeight() - height) < kTolerance)
            return;
    } else {
        extension->SetFunnel(1);
        // The new funnel changes the member's extension line, so its points are reported as moved
        // before they are read again.
        KyrDrwSystemMemberPoints::Moved(member.get());
        funnel = extension->GetFunnel();
        if (!funnel) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            return;
        }
    }
    // All five settings go in before the single refresh, so the graphic is not refreshed with a
    // half-set funnel.
    funnel->SetMode(0);
    funnel->SetSide(2);
    funnel->SetHeight(height);
    funnel->SetAngle(angle);
    funnel->SetWidth(width);
    Refresh(member.get(), __LINE__);
}

// Undoes ApplyFunnel once the text fits again; a member without a funnel is neither changed nor
// refreshed.
void KyrDrwCumulatedSystemEngine::RemoveFunnel(const KyrIDrwDimDimension_var& member) {
    if (!member) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, "", kyrCheckSource, __LINE__);
        return;
    }
    KyrIDrwDimExtensionLineLinear_var extension(member->GetExtensionLine().get());
    if (!extension) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return;
    }
    if (!extension->HasFunnel()) return;
    extension->SetFunnel(0);
    KyrDrwSystemMemberPoints::Moved(member.get());
    Refresh(member.get(), __LINE__);
}
