/*
 * Carries a drawing annotation, its leaders and its text sizes through a 2D transformation in
 * three phases. BeforeMove records the annotation's associative link, keeps a counted reference to
 * the linked element and deletes the link, so that the annotation can be displaced freely. Move
 * and EquivMove share MoveByTransformation, and AfterMove rebuilds the link from the recorded
 * state. The phases communicate only through the fields of the extension, so BeforeMove and
 * AfterMove must enclose the move as a pair. In local projecting mode the transformation is not
 * applied; AfterMove recomputes the position from saved local coordinates.
 */
#include "KyrDrwAnnotationMove.h"

#include <algorithm>
#include <cmath>

#include "KyrAnnLeaderAnchor.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnToolbox.h"
#include "KyrError.h"
#include "KyrIAnnLeadersAnchor.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwMarkupable.h"
#include "KyrIDrwPrivateText.h"
#include "KyrIDrwProperties.h"
#include "KyrIDrwTextProperties.h"
#include "KyrIPathObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrMathConstants.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnotationMove");

KyrImplementClass(KyrDrwAnnotationMove, DataExtension, KyrSpecObjectExt, KyrNull);

namespace {
// The scale-mode answer of texts whose modes disagree.
constexpr HRESULT kTextsDisagree = 0x00040202;
// The text property that carries every size of a private text.
constexpr KyrDrwTextProperty kAllTextSizes = KyrDrwTextPropertyAllSizes;
}  // namespace

KyrDrwAnnotationMove::KyrDrwAnnotationMove() = default;

// A move that never reached AfterMove may still hold its reference, which is given back here.
KyrDrwAnnotationMove::~KyrDrwAnnotationMove() {
    ReleaseReference();
}

void KyrDrwAnnotationMove::ReleaseReference() {
    // Clearing the pointer makes repeated calls harmless, which matters because BeforeMove,
    // AfterMove and the destructor all come through here.
    if (_reference) {
        _reference->Release();
        _reference = nullptr;
    }
}

KyrListValKyrBaseUnknown_var KyrDrwAnnotationMove::GetMovable() {
    return KyrListValKyrBaseUnknown_var();
}

// Returns E_FAIL in local projecting mode, although the state is recorded and AfterMove can still
// finish the job. When no element can be resolved from the link, the link stays in place and
// _reference stays null, and MoveByTransformation then treats the annotation as positioned by that
// link.
HRESULT KyrDrwAnnotationMove::BeforeMove() {
    // Moves do not nest: a second call before AfterMove would overwrite the state needed to
    // rebuild the deleted link.
    if (_inMove) KyrSysLogAbend("KyrDrwDimMove2D::BeforeMove() : Already In Move.");
    _inMove = true;
    // A move records its own state: what an earlier move found is forgotten first.
    _behavior = KyrAssPositioningFree;
    _mode = KyrAssProjectingNone;
    _localX = _localY = 0.0;
    _setting = 1;

    KyrIDrwAnnotation_var annotation(GetImpl());
    if (!KyrCheckPointer(annotation.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    ReleaseReference();

    KyrIDrwAssociativePosition_var position;
    annotation->GetAssociativePosition(position);
    if (position) {
        KyrBaseUnknown_var first, second;
        position->GetReferences(first, second);
        if (first) {
            KyrIDrwConnector_var connector(first.get());
            bool throughConnector = connector != nullptr;
            KyrBaseUnknown* reference = nullptr;
            if (throughConnector) {
                // Only a connector of type 4 leads to an element: its first element, as a path object.
                int type = 0;
                connector->GetType(type);
                KyrOmxBaseVector elements;
                if (type == 4 && SUCCEEDED(connector->GetElements(elements)) && elements.Size() > 0) {
                    KyrBaseUnknown_var element(elements[0]);
                    KyrIPathObject_var path(element.get());
                    if (path) reference = path->GetImpl();
                }
            } else {
                reference = first->GetImpl();
            }
            if (reference) {
                _reference = reference;
                // The extension owns one count on the element until ReleaseReference, because
                // AfterMove needs it long after the local handles are gone.
                _reference->AddRef();
                // Everything AfterMove needs from the link must be read before DeleteSpec removes
                // it below.
                _behavior = position->GetPositioningBehavior();
                _mode = position->GetProjectingMode();
                _setting = position->GetSetting();
                if (!throughConnector && _mode == KyrAssProjectingLocal) {
                    KyrISpecAttrAccess_var access(position.get());
                    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
                    _localX = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwAssociativePositionXLocal());
                    _localY = access->GetDouble(KyrKeySetDraftCatalog::GetKeyDrwAssociativePositionYLocal());
                }
                KyrAnnModelToolbox::DeleteSpec(position);
            }
        }
    }
    return _mode == KyrAssProjectingLocal ? E_FAIL : S_OK;
}

void KyrDrwAnnotationMove::Move(const KyrMathTransformation2D& transformation) {
    MoveByTransformation(transformation, false);
}

// Answers S_OK even where MoveByTransformation returned early. The true argument selects the
// explode rules for orientation, anchors and texts.
HRESULT KyrDrwAnnotationMove::EquivMove(const KyrMathTransformation2D& matrix) {
    MoveByTransformation(matrix, true);
    return S_OK;
}

HRESULT KyrDrwAnnotationMove::BeforeEquivMove() {
    return BeforeMove();
}

HRESULT KyrDrwAnnotationMove::AfterEquivMove() {
    return AfterMove();
}

HRESULT KyrDrwAnnotationMove::EquivMoveWithUniformTexts(const KyrMathTransformation2D& matrix) {
    KyrIDrwTextProperties_var texts(GetImpl());
    int mode = 0;
    // kTextsDisagree has its high bit clear and so counts as a success code; it must be compared
    // by value, as FAILED would not catch it.
    if (texts && texts->GetScaleMode(mode) == kTextsDisagree) texts->SetScaleMode(1);
    return KyrDrwAnnotationMove::EquivMove(matrix);
}

// The order matters: the position is read before anything is displaced, then leaders, annotation
// and text sizes follow, and the refresh comes last so that it works on the final state.
void KyrDrwAnnotationMove::MoveByTransformation(const KyrMathTransformation2D& t, bool explode) {
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwAnnotation_var annotation(feature);
    if (!KyrCheckPointer(annotation.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwAnnotationComponent_var component(feature);
    if (!KyrCheckPointer(component.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwProperties_var properties(feature);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return;
    if (_mode == KyrAssProjectingLocal) return;

    double x = 0.0, y = 0.0;
    component->GetPosition(x, y);

    // Scale and angle of the linear part; a mirror is taken as the rotation of its mirrored first column.
    double c[6];
    t.GetCoef(c);
    const double det = c[0] * c[3] - c[1] * c[2];
    // Mirroring x has the coefficients -1, 0, 0, 1 and a determinant of -1; negating the first
    // column gives 1, 0, hence scale 1 and angle 0. Mirroring y gives -1, 0 instead, a turn of 180
    // degrees.
    if (det < 0) {
        c[0] = -c[0];
        c[1] = -c[1];
    }
    const double s = std::sqrt(c[0] * c[0] + c[1] * c[1]);
    // A transformation that collapses the plane has no angle or scale to follow: it only translates.
    const bool degenerate = !(s >= GetDibTolerance(3));
    // The flag is set by a negated comparison so that a NaN scale counts as degenerate too.
    KyrCheckBool(!degenerate, "Degenerate transformation: translated only");
    double theta = 0.0;
    if (!degenerate) {
        // Clamping keeps a rounding excess over 1 from turning acos into NaN. As acos covers only
        // 0 to 180 degrees, the sign of c[1] picks the other half: a turn of -90 degrees has c[0]
        // = 0 and c[1] = -1, so acos gives 90 and theta becomes 270.
        theta = std::acos(std::clamp(c[0] / s, -1.0, 1.0));
        if (c[1] < 0) theta = 2 * KyrPI - theta;
    }

    const KyrMathPoint2D p(x, y);
    const KyrMathPoint2D moved = t * p;
    // The annotation is translated by the displacement of its own position: a point at (10, 0)
    // turned by 90 degrees about the origin lands on (0, 10), so dx is -10 and dy is 10.
    const double dx = moved.GetX() - x, dy = moved.GetY() - y;

    KyrIDrwAssociativePosition_var position;
    annotation->GetAssociativePosition(position);

    KyrIDrwEltWithLeader_var leaders(feature);
    if (leaders) MoveLeaders(leaders, t);

    // A link still present here keeps control of the position, so the annotation is neither
    // translated nor rotated; a mirror only negates the link's value.
    if (position) {
        if (det < 0) position->SetValue(-position->GetValue());
    } else {
        annotation->Move(dx, dy);
        if (theta > 1000 * GetDibTolerance(4)) {
            const double degrees = theta * KyrRadianToDegree;
            int reference = 0;
            component->GetOrientationReference(reference);
            // Under explode, an annotation whose orientation reference is 0 keeps its angle; a
            // plain Move turns it regardless.
            if (reference != 0 || !explode) annotation->Rotate(degrees);
        }
    }

    // Explode goes in even at scale 1, because ApplyMoveScale also corrects the leader anchors. A
    // degenerate scale is kept out, as it would shrink the texts to almost nothing.
    if (!degenerate && (std::fabs(s - 1) > GetDibTolerance(1) || explode)) {
        if (!KyrCheckBool(SUCCEEDED(ApplyMoveScale(s, explode)), "")) return;
    }

    // A host error raised by the refresh passes on to the caller.
    GkxTkCompatCtx guard;
    (void)guard;
    int zero = 0;
    properties->RefreshProperties(zero);
}

void KyrDrwAnnotationMove::MoveLeaders(KyrIDrwEltWithLeader_var leaders, const KyrMathTransformation2D& t) {
    if (!KyrCheckPointer(leaders.get(), KYR_CHECK_NULL_HANDLER)) return;
    const int count = leaders->GetNbLeader();
    for (int i = 1; i <= count; ++i) {
        KyrIDrwLeader_var leader = leaders->GetLeader(i);
        if (!KyrCheckPointer(leader.get(), KYR_CHECK_NULL_HANDLER)) continue;
        // An attached first point stays where it is attached.
        const bool attached = leader->GetHeadAttachment() != nullptr || leader->GetTailAttachment() != nullptr;
        const int points = leader->GetNbPoint();
        // Points are numbered from 1: with three points and an attachment at either end, only
        // points 2 and 3 are transformed.
        for (int k = attached ? 2 : 1; k <= points; ++k) {
            double px = 0.0, py = 0.0;
            leader->GetPoint(k, px, py);
            const KyrMathPoint2D moved = t * KyrMathPoint2D(px, py);
            leader->SetPoint(k, moved.GetX(), moved.GetY());
        }
        // Sub-leaders follow; a leader that cannot carry any is reported and the others still move.
        KyrIDrwEltWithLeader_var subLeaders(leader.get());
        if (!KyrCheckPointer(subLeaders.get(), KYR_CHECK_NULL_HANDLER)) continue;
        MoveLeaders(subLeaders, t);
    }
}

// A plain move scales the texts directly. Under explode they are scaled only if their mode is
// nonzero, differs between texts or cannot be read; a common mode 0 leaves the sizes alone and
// adjusts only the anchors.
HRESULT KyrDrwAnnotationMove::ApplyMoveScale(double scale, bool explode) {
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwTextProperties_var texts(feature);
    if (!texts) return S_OK;
    if (explode) {
        int mode = 0;
        const HRESULT status = texts->GetScaleMode(mode);
        KyrIAnnLeadersAnchor_var anchors(feature);
        if (mode == 0 && anchors) {
            // The anchors keep their place on the sheet: their deltas lose the annotation's display scale.
            double sx = 1.0, sy = 1.0;
            KyrDrwAnnToolbox::GetScaleForAnnotation(feature, sx, sy);
            // A display scale of 0.5 gives a factor of 2, so a delta of 10 becomes 20. A scale of
            // 0 leaves the deltas as they are instead of dividing by zero.
            const double factor = sx == 0 ? 1.0 : 1.0 / sx;
            KyrListValKyrBaseUnknown_var list;
            if (!KyrCheckBool(SUCCEEDED(anchors->GetLeaderAnchorList(list)), "")) return E_UNEXPECTED;
            for (int i = 1; i <= list.Size(); ++i) {
                auto* anchor = static_cast<KyrAnnLeaderAnchor*>(KyrSysDynamicCast(list[i], "KyrAnnLeaderAnchor"));
                // Skipped entries still count, because i is also the index under which
                // SetLeaderAnchor stores the anchor.
                if (!anchor) continue;
                anchor->SetDelta(anchor->GetDelta() * factor);
                anchors->SetLeaderAnchor(i, anchor);
            }
        }
        if (!(FAILED(status) || status == kTextsDisagree || mode != 0)) return S_OK;
    }
    return ScaleTexts(feature, scale);
}

// The feature must offer text properties, which ApplyMoveScale has checked; the handle is used
// here without another test.
HRESULT KyrDrwAnnotationMove::ScaleTexts(KyrBaseUnknown* feature, double scale) {
    KyrIDrwTextProperties_var texts(feature);
    KyrIDrwPrivateText_var privateText(feature);
    if (privateText) {
        if (!KyrCheckBool(SUCCEEDED(privateText->ApplyScale(kAllTextSizes, scale)), "")) return E_UNEXPECTED;
    } else {
        double size = 0.0;
        if (!KyrCheckBool(SUCCEEDED(texts->GetFontSize(size)), "")) return E_UNEXPECTED;
        if (!KyrCheckBool(SUCCEEDED(texts->SetFontSize(size * scale)), "")) return E_UNEXPECTED;
    }
    double spacing = 0.0;
    // Spacing that cannot be read is passed over, but spacing that was read and cannot be written
    // back is an error.
    if (SUCCEEDED(texts->GetLineSpacing(spacing))) {
        if (!KyrCheckBool(SUCCEEDED(texts->SetLineSpacing(spacing * scale)), "")) return E_UNEXPECTED;
    }
    int wrapped = 0;
    // The wrapping width grows with the characters so that lines keep breaking at about the same
    // places: at scale 2, a width of 50 becomes 100.
    if (SUCCEEDED(texts->IsWrapped(wrapped)) && wrapped == 1) {
        double width = 0.0;
        if (!KyrCheckBool(SUCCEEDED(texts->GetWrappingWidth(width)), "")) return E_UNEXPECTED;
        if (!KyrCheckBool(SUCCEEDED(texts->SetWrappingWidth(1, width * scale)), "")) return E_UNEXPECTED;
    }
    return S_OK;
}

HRESULT KyrDrwAnnotationMove::AfterMove() {
    KyrIDrwAnnotation_var annotation(GetImpl());
    if (!KyrCheckPointer(annotation.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Without a preceding BeforeMove there is nothing to restore, so a stray call succeeds and
    // changes nothing.
    if (!_inMove) return S_OK;
    if (_reference) {
        KyrIDrwAnnotation_var referenced(_reference);
        if (referenced) {
            KyrIMove2D_var move(referenced.get());
            // If the element is itself an annotation, its move is finished first, so that the new
            // link is built on its final position.
            if (move) move->AfterMove();
        }
        annotation->SetAssociativePosition(_reference, 0.0, true, _behavior, _mode);
        KyrIDrwAssociativePosition_var position;
        annotation->GetAssociativePosition(position);
        if (position) {
            // The rebuilt link is a new one, so the recorded setting has to be put back
            // separately.
            position->SetSetting(_setting);
            KyrIDrwMarkupable_var markupable(_reference);
            if (_mode == KyrAssProjectingLocal && markupable) {
                // The annotation goes back to where its local coordinates put it on the moved element.
                const int parameter = position->GetParameter();
                KyrMathPoint2D point(0.0, 0.0);
                markupable->ComputeViewPointFromReferenceData(point, KyrMathPoint2D(_localX, _localY), 0.0, 0.0,
                                                              _behavior, _mode, parameter);
                annotation->SetPosition(point.GetX(), point.GetY());
                KyrAnnModelToolbox::DispatchModify(annotation);
            }
        }
        ReleaseReference();
    }
    // Cleared last; until then another BeforeMove on this annotation would abend.
    _inMove = false;
    return S_OK;
}
