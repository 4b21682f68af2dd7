// The build of a dimension: its points through the build services, its lines, and a new legacy element made from
// the description; the model's move of the dimension's position and the request of a point build.
#include <cmath>
#include <initializer_list>

#include "KyrAnnDescription.h"
#include "KyrAnnMathServices.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrDrwDimBuildServices.h"
#include "KyrDrwDimBuildServicesShared.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimDimension.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimDimensionMdlParts.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimMove.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwDimSubscription.h"
#include "KyrDrwDimValueEarlyExt.h"
#include "KyrError.h"
#include "KyrExactCast.h"
#include "KyrIActivateInternal.h"
#include "KyrIContainer.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwAssociativeObservable.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionLineCircular.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrvaModel.h"
#include "LgcDimensionFactory.h"
#include "LgcTextGpVersionner.h"
#include "LifeCycleObject.h"

namespace {
using namespace KyrDrwDimDimensionMdlParts;
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

// The constraint type of a radius or diameter constraint.
constexpr int kRadiusConstraintType = 13;

bool OneOf(int value, std::initializer_list<int> values) {
    for (int candidate : values)
        if (value == candidate) return true;
    return false;
}

void SetImpossibleUpdate(KyrBaseUnknown* feature) {
    KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(feature, 1, 1);
}

// The legacy model an element belongs to; null when it has none.
KyrvaModel* LegacyModelOf(KyrBaseUnknown* element) {
    KyrvaEntity* entity = element ? KyrvaPlug::GetEntity(element) : nullptr;
    return entity ? entity->GetModel() : nullptr;
}

KyrMathPoint2D PointOf(const double point[2]) {
    return KyrMathPoint2D(point[0], point[1]);
}

// The description's codes written as the model's.
void WriteVisibility(KyrDrwDimDimensionMdl* model, const KyrAnnDescription& description) {
    int left = 0, right = 0;
    description.GetExtLineVisibility(left, right);
    model->SetExtLinesVisibility(static_cast<unsigned char>(left), static_cast<unsigned char>(right));
}

// A dimension line standing vertical whose legacy line points down has its overrun on the other side.
HRESULT AdjustVerticalOverrun(KyrBaseUnknown* feature, const KyrAnnDescription& description,
                              const KyrILinkableObject_var& legacy, const KyrIDrwDimDimensionLine_var& line) {
    const KyrMathVector2D xAxis(1.0, 0.0);
    const double angle = xAxis.GetAngleTo(description.GetPoint(2) - description.GetPoint(1));
    const double tolerance = KyrDibTolerances::GetTolerance(4);
    if (!(std::fabs(angle - KyrPI / 2.0) < tolerance || std::fabs(angle + KyrPI / 2.0) < tolerance)) return S_OK;
    KyrIAnnDimensionModel_var attributes(feature);
    if (!attributes) return S_OK;
    int lineType = 0;
    if (!KyrCheckBool(SUCCEEDED(attributes->GetDimLineType(lineType)), "")) return E_UNEXPECTED;
    KyrILgcDimension_var element(legacy.get());
    if (lineType != 1 || !element || !line) return S_OK;
    KyrMathPoint2D first, second, centre;
    int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
    element->GetDimensionLine(first, flagA, lineA, second, flagB, lineB, arc, centre);
    if (std::fabs(xAxis.GetAngleTo(second - first) + KyrPI / 2.0) < tolerance)
        line->SetOverrunSide(3 - line->GetOverrunSide());
    return S_OK;
}

// The value offsets of a new legacy element: the value's stored ones, or those the points step gave.
void ApplyValueOffsets(KyrBaseUnknown* feature, const KyrILgcDimension_var& element, const KyrIDrwDimValue_var& value,
                       int useOffsets, double dx, double dy) {
    if (dx == 0.0 && dy == 0.0) return;
    double x = dx, y = dy;
    if (useOffsets == 0 && value) {
        value->GetDecVal(x, y);
    } else if (element) {
        // The points step gives the value's position in the view: the element keeps it as offsets along and
        // across its value direction from the value frame's reference point, scaled as the element reads them.
        const LgcDimValueInfo info = element->GetValueInfo();
        KyrMathPoint2D first, second, centre;
        int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
        element->GetDimensionLine(first, flagA, lineA, second, flagB, lineB, arc, centre);
        double scale = 0.0, angle = 0.0;
        element->GetVisuScaleAndAngle(scale, angle);
        const double f1 = (scale < 1e-12 || info.AlongScaled == 0) ? 1.0 : scale;
        const double f2 = (scale < 1e-12 || info.AcrossScaled == 0) ? 1.0 : scale;
        const KyrMathPoint2D position(dx, dy);
        const double radius = first.DistanceTo(centre);
        if (arc == 0 && info.AlongDirection.Norm() > 0.0) {
            const KyrMathVector2D offset = position - info.Origin;
            x = offset.Dot(info.AlongDirection) * f1;
            y = offset.Dot(info.AcrossDirection) * f2;
        } else if (arc != 0 && info.Mode != 2 && info.AcrossDirection.Norm() > 0.0 &&
                   radius >= KyrDibTolerances::GetTolerance(3)) {
            // Along an arc the element turns the point of its across offset about the centre by the along
            // offset, an arc length on the dimension line: the across offset puts that point at the position's
            // distance from the centre, the along offset turns it onto the position.
            const KyrMathVector2D n = info.AcrossDirection * (1.0 / info.AcrossDirection.Norm());
            const KyrMathVector2D w = info.Origin - centre;
            const double reach = position.DistanceTo(centre);
            const double b = w.Dot(n), discriminant = b * b - w.Dot(w) + reach * reach;
            if (discriminant >= 0.0) {
                const double t = -b + std::sqrt(discriminant);
                const KyrMathVector2D from = (info.Origin + n * t) - centre;
                const double turn = from.GetAngleTo(position - centre);
                const double along = turn * radius / f1;
                x = info.Sense != 1 ? -along : along;
                y = t * f2 / info.AcrossDirection.Norm();
            }
        }
    }
    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(feature, version);
    LgcTextGpVersionner scope(version);
    if (element) element->SetValueOffsets(1, x, y);
}
// A dimension made on a radius constraint follows the constraint: a diameter type becomes the matching radius
// type when the constraint is a radius, and back. 1 when the type was switched (and written), else 0.
int AdjustRadiusDiameterType(KyrDrwDimDimensionMdl* model, KyrIAnnDimConstraintGeomHandler* handler, int& type) {
    if (!handler || handler->GetConstraintType() != kRadiusConstraintType || model->GetCreationType() != 0) return 0;
    static const int kPairs[][2] = {{9, 5}, {10, 6}, {11, 7}, {12, 8}, {25, 24}};
    const bool radius = handler->IsRadius() != 0;
    int switched = -1;
    for (const auto& pair : kPairs)
        if (type == pair[radius ? 0 : 1]) switched = pair[radius ? 1 : 0];
    if (switched < 0) return 0;
    type = switched;
    KyrIAnnDimensionModel_var attributes(Self(model));
    if (KyrCheckPointer(attributes.get(), "")) KyrCheckBool(SUCCEEDED(attributes->SetDimType(type)), "");
    return 1;
}
}  // namespace

HRESULT KyrDrwDimDimensionMdl::Build(int mode) {
    KyrBaseUnknown* self = Self(this);
    KyrBaseUnknown_var keep(self);
    // The creation type and style version read from here on are kept to the end of the outermost build (and let
    // go while the dimension is still held).
    struct KeepReads {
        KyrDrwDimDimensionMdl* model;
        explicit KeepReads(KyrDrwDimDimensionMdl* m) : model(m) { ++model->_buildDepth; }
        ~KeepReads() {
            if (--model->_buildDepth > 0) return;
            model->_keptCreationType = KeptRead();
            model->_keptStyleVersion = KeptRead();
        }
    } keepReads(this);
    KyrISpecObject_var feature(self);
    KyrIDrwDimDimension_var dimension(self);
    if (!KyrCheckPointer(dimension.get(), "")) return 1;
    KyrDrwDimDimension::BuildScope lookupOnce(KyrExactCast<KyrDrwDimDimension>(dimension.get()));

    int m = mode;
    if (!(m == 15 && _buildFlag != 0)) {
        KyrIActivateInternal_var activity(dimension.get());
        if (activity && activity->IsDeactivated()) {
            KyrAnnModelToolbox::DispatchModify(self);
            return 0;
        }
    }

    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(self, version);
    LgcTextGpVersionner versionScope(version);
    KyrBaseUnknown_var view(KyrDrwDimServices::GetView(dimension).get());

    int availability = 0;
    // The origin check asks the parent check the availability may have answered already: nothing the build does
    // in between changes what it reads, unless availability 1 set the state (and told the observers).
    bool parentsChecked = false;
    if (!OneOf(m, {5, 15, 20, 22})) {
        availability = KyrDrwDimServices::IsDimAvailableForBuild(dimension, parentsChecked);
        if (availability == -1 || availability == 0) {
            SetImpossibleUpdate(self);
            return availability == -1 ? 1 : 0;
        }
        if (availability == 1) {
            parentsChecked = false;
            if (!HasImpossibleUpdateColor(nullptr)) SetImpossibleUpdate(self);
        }
    }

    HRESULT answer = 0;
    bool dispatch = false;
    const HRESULT guarded = KyrGuarded([&] {
        KyrBaseUnknown_var constraint = ConstraintOrParameterOf(dimension);
        KyrIAnnDimConstraintGeomHandler_var handler(constraint.get());
        if (!constraint && GetCreationType() != 5) {
            SetImpossibleUpdate(self);
            if (m != 20 && m != 22) {
                answer = 1;
                return;
            }
        }

        // Asked once for the read of the linked element here and the link of the new one below.
        const KyrIDrwAnnotationComponent_var component(self);
        KyrILinkableObject_var legacy;
        KyrDrwAnnComponentServices::GetLgcObject(component, legacy);

        const int origin =
            m == 22 ? 2 : (parentsChecked ? availability : KyrDrwDimExpertToolbox::AreParentsAvailable(self, 0));
        if (origin == -1) {
            KyrDrwDimServices::DumpObjKO(
                "KyrDrwDimDimensionMdl::CheckBuildOrigin. Soft error in CheckDimElts. return this pb.", keep);
            SetImpossibleUpdate(self);
            answer = -1;
            return;
        }

        if (legacy || origin == 5) {
            if ((GetCreationType() == 0 || GetCreationType() == 6) && m == 10) m = 25;
        } else if (!OneOf(m, {5, 17, 20, 22})) {
            m = 10;
        }

        int type = dimension->GetDimType();
        const int switched = AdjustRadiusDiameterType(this, handler.get(), type);
        // The model's visibility codes as read for the description: nothing up to their comparison below writes
        // them (only the build's own visibility writes, after it, do).
        KyrDrwDimBuildServices::ReadVisibility startVisibility;
        KyrAnnDescription description = KyrDrwDimBuildServices::InitDescription(this, startVisibility);
        // An older angle dimension settles its sector once, on a full update or after a move of its points.
        if (type == 4 && (m == 15 || m == 10)) KyrDrwDimBuildServices::RecoverAngleSector(this);

        KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
        KyrIDrwDimValue_var value = dimension->GetValue();
        // Held for the build, so that each step asks the same main component rather than a new one; the dimension
        // keeps it for its next build.
        // (Released after the scope, which hands it to the dimension while it is still held.)
        KyrIDrwDimValueComponent_var mainComponent;
        auto* built = KyrExactCast<KyrDrwDimDimension>(dimension.get());
        KyrDrwDimValueEarlyExt::KeepComponents keepComponents(KyrExactCast<KyrDrwDimValueEarlyExt>(value.get()),
                                                              built ? &built->BuildMainComponent() : nullptr);
        if (value) mainComponent = value->GetMainComponent();

        int useOffsets = 0;
        double dx = 0.0, dy = 0.0, point3[2] = {0.0, 0.0};
        const int points =
            // The dimension's parts as asked just above.
            KyrDrwDimBuildShared::BuildDimensionPointsOfParts(this, dimension, line, extension, value,
                                                              static_cast<KyrDrwDimType>(type), m, constraint.get(),
                                                              view.get(), useOffsets, dx, dy, point3, description);
        if (view) {
            KyrAnnConfiguration configuration = description.GetConfiguration();
            configuration.SetRange(KyrDibTolerances::GetScaleFromObject(view.get()));
            description.SetConfiguration(configuration);
        }
        if (points != 0) {
            SetImpossibleUpdate(self);
            answer = points;
            return;
        }

        if (AdjustVerticalOverrun(self, description, legacy, line) == E_UNEXPECTED) {
            answer = E_UNEXPECTED;
            return;
        }

        KyrIDrwDimDimension_var bridged(dimension);
        if (switched) KyrDrwDimBridgeZeoLgc::InitAtCreation(bridged, type, 2);

        // A point move: the adjusted mode is 15 with a point build pending.
        const bool pointMove = m == 15 && _buildFlag != 0;
        int modelLeft = 0, modelRight = 0, left = 0, right = 0;
        if (startVisibility.read) {
            modelLeft = startVisibility.left;
            modelRight = startVisibility.right;
        } else {
            GetExtLinesVisibility(modelLeft, modelRight);
        }
        description.GetExtLineVisibility(left, right);
        const bool changed = modelLeft != left || modelRight != right;
        const bool settingMode = m == 20 || m == 22;
        if (changed && !settingMode) WriteVisibility(this, description);
        const bool refreshOnly = pointMove && !changed;
        if (!refreshOnly) {
            KyrDrwDimBridgeZeoLgc::InitLgcCurrentState(bridged, description);
            if (pointMove) {
                WriteVisibility(this, description);
            } else {
                if (!settingMode) WriteVisibility(this, description);
                if (origin != 2 &&
                    KyrDrwDimBuildServices::RelimitExtLines(this, view.get(), handler.get(), description) < 0)
                    KyrDrwDimServices::DumpObjKO(
                        "****** KyrDrwDimDimensionMdl::Build ****** Soft ERROR in "
                        "RelimitExtLines ****** GOING ON ANYWAY ******",
                        keep);
                if (!settingMode) WriteVisibility(this, description);
                WriteVisibility(this, description);
                if (line && extension) {
                    KyrMathPoint2D described[7];
                    description.GetPoints(described);
                    double p[6][2];
                    for (int k = 0; k < 6; ++k) {
                        p[k][0] = described[k].GetX();
                        p[k][1] = described[k].GetY();
                    }
                    line->SetPoints(p[0], p[1], p[2]);
                    extension->SetPoints(p[3], p[4], p[5]);
                }
            }
        }

        if (extension) {
            int leftShown = 1, rightShown = 1;
            extension->GetBlanking(leftShown, rightShown);
            description.GetExtLineVisibility(left, right);
            description.SetExtLineVisibility(leftShown == 0 ? 2 : left, rightShown == 0 ? 2 : right);
        }

        if (refreshOnly) {
            if (KyrILgcDimension_var old{legacy.get()}) old->ModifyFromDescription(description);
        } else {
            KyrIDrwAccessContainer_var container =
                feature ? KyrIDrwAccessContainer_var(KyrAdopt(feature->GetFeatContainer()).get()) : nullptr;
            void* answered = nullptr;
            if (container && FAILED(container->GetLgcContainer(IID_KyrIContainer, &answered))) answered = nullptr;
            KyrBaseUnknown_var heldContainer = KyrAdopt(static_cast<KyrIContainer*>(answered));
            KyrBaseUnknown_var made =
                heldContainer ? LgcDimensionFactory::CreateLgcDimension(heldContainer.get(), description) : nullptr;
            if (!made) {
                SetImpossibleUpdate(self);
            } else {
                if (availability != 1 && !pointMove)
                    KyrDrwDimSubscription::SubscribeToReferences(self, constraint.get(), m);
                // The replaced element goes whenever a new one is linked, unless it lives in another legacy model.
                if (legacy) {
                    if (LegacyModelOf(legacy.get()) == LegacyModelOf(made.get())) {
                        if (LifeCycleObject_var lifeCycle{legacy.get()}) lifeCycle->remove(1);
                    } else {
                        KyrCheckBool(false, "attempt to destroy Jele from another KyrvaModel than the current one.");
                    }
                }
                KyrDrwAnnComponentServices::SetLgcObject(component, KyrILinkableObject_var(made.get()));
                KyrILgcDimension_var element(made.get());
                if (GetDimStyleVersion() < 51402) {
                    ApplyValueOffsets(self, element, value, useOffsets, dx, dy);
                    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(bridged);
                } else {
                    KyrDrwDimBridgeZeoLgc::ModifyLgcObject(bridged);
                    ApplyValueOffsets(self, element, value, useOffsets, dx, dy);
                }
            }
        }
        if (m != 22) {
            KyrRawCollint codes;
            KyrDrwDimServices::GetAnalysisType(keep, codes, m != 15);
        }
        dispatch = m != 5 && m != 17 && !pointMove;
    });
    if (FAILED(guarded)) return E_FAIL;
    if (answer != 0) return answer;
    if (dispatch) KyrAnnModelToolbox::DispatchModify(self);
    if (KyrIDrwAssociativeObservable_var observable{self}) observable->NotifyAssociatives();
    return 0;
}

void KyrDrwDimDimensionMdl::Move(const double* vector, int buildFlag) {
    KyrIDrwDimDimension_var dimension(Self(this));
    if (dimension) {
        const int type = dimension->GetDimType();
        KyrIDrwDimValue_var value = dimension->GetValue();
        KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        double a[2] = {0.0, 0.0}, b[2] = {0.0, 0.0}, c[2] = {0.0, 0.0};
        bool moved = true;
        KyrMathPoint2D position;
        if (type == 4) {
            if (KyrIDrwDimDimensionLineCircular_var circular{line.get()}) circular->GetPoints(a, b, c);
            KyrDrwDimMove move(PointOf(a), PointOf(b), PointOf(c));
            if (vector) move.Scale(vector);
            position = move.PtA();
        } else if (OneOf(type, {0, 1, 2, 6, 7, 8, 10, 11, 12, 14, 24, 25, 26})) {
            if (line) line->GetPoints(a, b, c);
            KyrDrwDimMove move(PointOf(a), PointOf(b), KyrMathPoint2D(0.0, 0.0));
            if (vector) move.Translate(vector);
            position = move.PtA();
        } else if (OneOf(type, {5, 9, 23})) {
            if (line) line->GetPoints(a, b, c);
            double e1[2] = {0.0, 0.0}, e2[2] = {0.0, 0.0}, f[2] = {0.0, 0.0};
            if (KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine()) extension->GetPoints(e1, e2, f);
            KyrMathVector2D u = PointOf(b) - PointOf(a);
            KyrAnnMathServices::AnnOrientVector(u);
            KyrDrwDimMove move(PointOf(a), PointOf(b), PointOf(f));
            if (vector) move.RotateRadius(vector[0]);
            const KyrMathPoint2D movedA = move.PtA(), movedB = move.PtB();
            const int side = line ? line->GetOverrunSide() : 2;
            KyrMathVector2D reference = side == 2 ? u : -u;
            KyrMathVector2D w = movedB - movedA;
            const double angle = reference.AngleTo(w);
            if (angle > 90.0 || angle < -90.0) w = -w;
            if (type == 9 && line) {
                KyrMathVector2D orientedW = w, orientedReference = reference;
                if (KyrAnnMathServices::AnnOrientVector(orientedW) !=
                    KyrAnnMathServices::AnnOrientVector(orientedReference))
                    line->SetOverrunSide(3 - side);
            }
            position = KyrMathPoint2D((movedA.GetX() + 0.666435 * movedB.GetX()) / 1.666435,
                                      (movedA.GetY() + 0.666435 * movedB.GetY()) / 1.666435);
        } else {
            moved = false;
        }
        if (moved && value) value->SetPosition(&position);
    }
    if (buildFlag) Build(15);
}

HRESULT KyrDrwDimDimensionMdl::RequestPointBuild() {
    const HRESULT guarded = KyrGuarded([&] { SetBuildFlag(1); });
    KyrCheckBool(SUCCEEDED(guarded), "Unmovable Dimension");
    return 0;
}
