// The 2D move of a drafting dimension (move, rotate, mirror, scale, and the explode of a ditto): what the
// dimension stores follows the transformation, then the dimension is rebuilt from its moved points. Between
// BeforeMove and AfterMove the dimension early object stays unsubscribed from drafting update events.
#include <algorithm>
#include <cmath>

#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimDimensionFeat.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionLineForshortened.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIDrwTextProperties.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimMove2D");

namespace {
// A success code, since its sign bit is clear: SUCCEEDED alone lets it through, so DoMove2D
// compares with it separately.
constexpr HRESULT kNoStoredValue = 0x40202;

bool Finite(const double coef[6]) {
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(coef[i])) return false;
    return true;
}

void UnsubscribeDimensionEarly(KyrBaseUnknown* feature) {
    // A feature that is not a dimension, or whose early object is no subscriber, is passed over
    // without a report.
    KyrIDrwDimDimension_var dimension(feature);
    if (!dimension) return;
    if (KyrIDrwSubscriber_var subscriber(KyrDrwDimServices::GetDimensionEarly(feature).get()); subscriber)
        subscriber->Unsubscribe();
}

// Transforms the three points of an object that reads and writes them as three pairs of doubles.
template <class Lines>
void TransformPoints(Lines* lines, const KyrMathTransformation2D& t) {
    double p[3][2] = {{0, 0}, {0, 0}, {0, 0}};
    lines->GetPoints(p[0], p[1], p[2]);
    for (auto& point : p) {
        const KyrMathPoint2D moved = t * KyrMathPoint2D(point[0], point[1]);
        point[0] = moved.GetX();
        point[1] = moved.GetY();
    }
    lines->SetPoints(p[0], p[1], p[2]);
}

HRESULT TransformAllPoints(KyrBaseUnknown* feature, const KyrMathTransformation2D& t) {
    KyrIDrwDimDimension_var dimension(feature);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    // Both parts are checked before either is moved, so a missing one cannot leave the line and
    // the extension lines apart.
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(extension.get(), KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    TransformPoints(line.get(), t);
    TransformPoints(extension.get(), t);
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const int type = dimension->GetDimType();
    // Types 3, 14 and 22 keep their creation type and get the impossible-update colour. The others
    // become creation type 5, which also sends later moves through the stored-points branch of
    // DoMove2D.
    if (type == 3 || type == 14 || type == 22)
        KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(feature, 1, 1);
    else
        model->SetCreationType(5);
    return S_OK;
}

// The part of the move that both branches of DoMove2D share. The position goes through the whole
// transformation, while stored distances along the line only take the scale. pointsTransformed
// tells that the line's points have already been moved.
void MovePositionAndValue(KyrIDrwAnnotation* annotation, const KyrMathTransformation2D& t, double scale,
                          bool pointsTransformed) {
    if (!annotation) return;
    double x = 0.0, y = 0.0;
    annotation->GetPosition(x, y);
    const KyrMathPoint2D moved = t * KyrMathPoint2D(x, y);
    annotation->SetPosition(moved.GetX(), moved.GetY());
    KyrIDrwDimDimension_var dimension(annotation);
    // An annotation that is not a dimension is finished once its position has moved.
    if (!dimension) return;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return;
    double shift = 0.0;
    KyrDimPositioningDomain domain{};
    line->GetPositioningInformations(shift, domain);
    // The shift is a distance and not a point, so it is multiplied: 4 under a scale of 2.5 becomes
    // 10.
    line->SetPositioningShift(shift * scale);
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return;
    double dx = 0.0, dy = 0.0;
    value->GetDecVal(dx, dy);
    // Only the offset along the dimension line is scaled.
    value->SetDecVal(dx * scale, dy);
    // For type 4 with points not yet moved, the first and third points follow the transformation
    // and the second is written back as read. Without the pointsTransformed test they would be
    // moved twice.
    if (!pointsTransformed && dimension->GetDimType() == 4 && scale != 1.0) {
        double p[3][2] = {{0, 0}, {0, 0}, {0, 0}};
        line->GetPoints(p[0], p[1], p[2]);
        for (int i : {0, 2}) {
            const KyrMathPoint2D q = t * KyrMathPoint2D(p[i][0], p[i][1]);
            p[i][0] = q.GetX();
            p[i][1] = q.GetY();
        }
        line->SetPoints(p[0], p[1], p[2]);
    }
}

void MoveForeshortenedBeginPoint(KyrIDrwDimDimensionLineLinear* line, const KyrMathTransformation2D& t) {
    if (!KyrCheckPointer(line, KYR_CHECK_NULL_HANDLER)) return;
    // The begin point is handled only while the line is foreshortened; otherwise nothing is read
    // or written.
    if (line->IsForshorten() == 0) return;
    KyrIDrwDimDimensionLineForshortened_var foreshortened = line->GetForshortenInfo();
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return;
    double point[2] = {0.0, 0.0};
    if (!KyrCheckBool(SUCCEEDED(foreshortened->GetBeginingPoint(point)), "")) return;
    const KyrMathPoint2D moved = t * KyrMathPoint2D(point[0], point[1]);
    const double written[2] = {moved.GetX(), moved.GetY()};
    KyrCheckBool(SUCCEEDED(foreshortened->SetBeginingPoint(written)), "");
}
}  // namespace

// Opens the move. A second call before AfterMove has cleared _inMove goes to KyrSysLogAbend, so
// the calls have to be paired.
HRESULT KyrDrwDimDimensionFeat::BeforeMove() {
    if (_inMove) KyrSysLogAbend("KyrDrwDimDimensionFeat::BeforeMove() : Already In Move.");
    _inMove = true;
    UnsubscribeDimensionEarly(GetImpl());
    return S_OK;
}

void KyrDrwDimDimensionFeat::Move(const KyrMathTransformation2D& transformation) {
    DoMove2D(transformation, false);
}

// Closes the move: the early object is subscribed again, the system is lined up, the feature is
// built, and only then is _inMove cleared. Without a preceding BeforeMove it does nothing and
// answers S_OK.
HRESULT KyrDrwDimDimensionFeat::AfterMove() {
    if (!_inMove) return S_OK;
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwDimDimension_var dimension(feature);
    if (!dimension) return E_FAIL;
    if (KyrIDrwSubscriber_var subscriber(KyrDrwDimServices::GetDimensionEarly(feature).get()); subscriber)
        subscriber->Subscribe();
    if (KyrIDrwDimSystem_var system = KyrDrwDimServices::DimensionInASystem(dimension)) {
        KyrListValKyrBaseUnknown_var members;
        // Only the first member, at position 1 of the list, lines the system up, so moving all the
        // members lines it up once and not once for each.
        if (SUCCEEDED(system->GetDimensions(members)) && members.Size() > 0 && members[1] &&
            members[1]->GetImpl() == feature)
            if (KyrIDrwDimLineUp_var lineUp(system.get()); lineUp) lineUp->LineUp(nullptr);
    }
    if (KyrISpecObject_var spec(feature); spec) spec->Build();
    _inMove = false;
    return S_OK;
}

KyrListValKyrBaseUnknown_var KyrDrwDimDimensionFeat::GetMovable() {
    return {};
}

// An explode uses the same flag and subscription steps as a plain move, so the two cannot be open
// on one dimension at the same time.
HRESULT KyrDrwDimDimensionFeat::BeforeEquivMove() {
    return BeforeMove();
}

HRESULT KyrDrwDimDimensionFeat::EquivMove(const KyrMathTransformation2D& matrix) {
    DoMove2D(matrix, true);
    return S_OK;
}

HRESULT KyrDrwDimDimensionFeat::AfterEquivMove() {
    return AfterMove();
}

// The shared body of Move and EquivMove; explode matters only for the font size. Scale and angle
// are found first, then the stored geometry moves, then position and value, then the text size,
// and last come the rotation and the rebuild. It returns nothing, so a caller does not learn of an
// early exit.
void KyrDrwDimDimensionFeat::DoMove2D(const KyrMathTransformation2D& given, bool explode) {
    double c[6];
    given.GetCoef(c);
    // A transformation that is not finite moves nothing.
    if (!Finite(c)) return;
    KyrBaseUnknown* feature = GetImpl();

    // Scale and angle of the linear part; a mirror is taken as the rotation of its mirrored first column.
    if (c[0] * c[3] - c[1] * c[2] < 0) {
        c[0] = -c[0];
        c[1] = -c[1];
    }
    const double scale = std::sqrt(c[0] * c[0] + c[1] * c[1]);
    // A transformation that collapses the plane has no angle or scale to follow: the dimension is only
    // translated, by the displacement the transformation gives its position.
    const bool degenerate = !(scale >= GetDibTolerance(3));
    KyrCheckBool(!degenerate, "Degenerate transformation: translated only");
    KyrMathTransformation2D t = given;
    if (degenerate) {
        double x = 0.0, y = 0.0;
        if (KyrIDrwAnnotation_var annotation(feature); annotation) annotation->GetPosition(x, y);
        // If the transformation sends a position of (2, 1) to (5, 5), the whole dimension is
        // translated by (3, 4). All later steps use t and not given, so they follow this
        // replacement too.
        t = KyrMathTransformation2D::Translation(given * KyrMathPoint2D(x, y) - KyrMathPoint2D(x, y));
    }
    double angle = 0.0;
    if (!degenerate) {
        // Rounding may put the cosine just past 1.
        angle = std::acos(std::clamp(c[0] / scale, -1.0, 1.0));
        // acos answers only 0 to 180 degrees, so the sign of c[1] picks the other half turn: a
        // first column of (0, -1) gives 90 and then 270.
        if (c[1] < 0) angle = 2 * KyrPI - angle;
        angle *= KyrRadianToDegree;
    }
    // A collapsing transformation keeps all stored lengths and the font size by counting as scale
    // 1.
    const double moveScale = degenerate ? 1.0 : scale;

    KyrIDrwDimDimension_var dimension(feature);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return;

    double shift = 0.0;
    KyrDimPositioningDomain domain{};
    const int type = dimension->GetDimType();
    // Tells whether the line has positioning information to follow. Together with transformed it
    // decides further down whether the annotation is turned and rebuilt here.
    const bool rotationRule = line->GetPositioningInformations(shift, domain) == 0 && type != 4;

    bool transformed = false;
    const int creation = model->GetCreationType();
    // Creation types 5 and 7 are moved through their own stored points. For the others the
    // geometry is reached through the constraint, and the connectors among its first three
    // elements receive the same transformation where they support it.
    if (creation == 5 || creation == 7) {
        transformed = SUCCEEDED(TransformAllPoints(feature, t));
    } else {
        KyrBaseUnknown* holder = nullptr;
        dimension->GetConstraintOrParameter(holder);
        KyrBaseUnknown_var held = KyrAdopt(holder);
        if (KyrIAnnDimConstraintGeomHandler_var handler(held.get()); handler) {
            for (int i = 1; i <= 3; ++i) {
                KyrBaseUnknown_var element = KyrAdopt(handler->GetConstrainedElement(i));
                // The first missing element ends the list, whereas an element that is not a
                // connector is only skipped.
                if (!element) break;
                if (!KyrIDrwConnector_var(element.get())) continue;
                if (KyrIDftEquivMatrixForExplode_var explodable(element.get()); explodable) explodable->EquivMove(t);
            }
        }
    }

    if (KyrIDrwDimDimensionLineLinear_var linear(line.get()); linear) MoveForeshortenedBeginPoint(linear.get(), t);

    if (type == 4 && KyrAnnGeomPrivateToolBox::IsSymmetry(t)) {
        int sector = -1;
        dimension->GetAngleSector(sector);
        // Starts as the present sector, so that sector is written back if the service sets no
        // other.
        KyrDrwDimAngleSector complementary = static_cast<KyrDrwDimAngleSector>(sector);
        KyrDrwDimServices::GetComplementaryAngleSector(static_cast<KyrDrwDimAngleSector>(sector), complementary);
        dimension->SetAngleSector(static_cast<int>(complementary));
    }

    KyrIDrwAnnotation_var annotation(feature);
    MovePositionAndValue(annotation.get(), t, moveScale, transformed);

    // Scales within 0.001 of 1 leave the text size alone, so 1.0005 changes nothing while 1.002
    // does.
    if (std::fabs(moveScale - 1.0) > 0.001) {
        if (KyrIDrwTextProperties_var texts(feature); texts) {
            int mode = -1;
            const HRESULT read = explode ? texts->GetScaleMode(mode) : E_FAIL;
            // The size is kept only in an explode, and only when a scale mode is really stored and
            // is 0. A plain move sets read to E_FAIL, so there the text always follows the scale.
            const bool keepSize = explode && SUCCEEDED(read) && read != kNoStoredValue && mode == 0;
            double size = 0.0;
            if (!keepSize && SUCCEEDED(texts->GetFontSize(size))) texts->SetFontSize(size * moveScale);
        }
    }

    // With neither positioning information nor moved points, the rotation and the build below are
    // skipped; AfterMove still builds the feature.
    if (!rotationRule && !transformed) return;
    // Rotations below the angular tolerance of the landed annotation move are left out.
    if (angle > 1000.0 * GetDibTolerance(4) && annotation) {
        // With orientation reference 0, an angle strictly between 90 and 270 becomes a half turn:
        // 120 turns into 180, while 90 and 300 stay as they are.
        int reference = -1;
        if (KyrIDrwAnnotationComponent_var component(feature);
            component && SUCCEEDED(component->GetOrientationReference(reference)) && reference == 0 && angle > 90.0 &&
            angle < 270.0)
            angle = 180.0;
        annotation->Rotate(angle);
    }
    // Lives until the function returns, so the build and the unsubscription below both run while
    // it exists. The cast to void only marks it as used.
    GkxTkCompatCtx guard;
    (void)guard;
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return;
    model->Build(15);
    // Repeated after the build, so that the early object is unsubscribed until AfterMove whatever
    // the build did to its subscription.
    UnsubscribeDimensionEarly(feature);
}
