#include "KyrDrwAnnBrokenVisu.h"

#include <cmath>

#include "Kyr2DAnnotationRep.h"
#include "Kyr2DRep.h"
#include "Kyr3x3Matrix.h"
#include "KyrAnnColorStatusChanged.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrw2DTo3DMatrix.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwAnnToolbox.h"
#include "KyrError.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrILinkableObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "Kyr2DDimensionsSystemRep.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDisplayRoutines.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcSession.h"
#include "KyrModelIdentificator.h"
#include "KyrvaModel.h"

KyrCheckSource("Velmora\\KyrAnnBroken.m\\src\\KyrDrwAnnBrokenVisu");

KyrImplementExtension(KyrDrwAnnBrokenVisu, DataExtension, KyrExtIVisu, "DrwAnnBroken");

namespace {
// Tells a status-colour change from the other notifications.
const KyrMetaClass* const kColorStatusChanged = KyrAnnColorStatusChanged::MetaObject();

// Kinds of legacy element a break is drawn from.
constexpr int kLgcDimension = 1;
constexpr int kLgcDimensionSystem = 3;

// The legacy visualisation as tcvcol gives it and tcvcor takes it.
struct LgcVisu {
    float scale = 0.0f;
    float factor = 0.0f;
    float block[15] = {};
    double pair[2] = {0.0, 0.0};
    int window[6] = {};
    unsigned char flag1 = 0;
    unsigned char flag2 = 0;

    void Read() { tcvcol(&scale, &factor, block, pair, window, &flag1, &flag2); }
    void Write() { tcvcor(&scale, &factor, block, pair, window, &flag1, &flag2); }
};

// What the build changes in the legacy library once the read context is open, and puts back on every way out:
// the display context, the visualisation, the text group; then the context is closed.
class LgcBuildSettings {
public:
    explicit LgcBuildSettings(KyrvaEntity* entity) : _entity(entity) { BeginPRJSession(entity); }
    LgcBuildSettings(const LgcBuildSettings&) = delete;
    LgcBuildSettings& operator=(const LgcBuildSettings&) = delete;

    // The visualisation of the annotation scale f and view angle alpha, the one in force kept.
    void SetVisu(float f, double alpha) {
        _saved.Read();
        _visuSaved = true;
        LgcVisu visu;
        visu.scale = f;
        visu.factor = 1.0f;
        visu.block[0] = f * static_cast<float>(std::cos(alpha));
        visu.block[1] = -f * static_cast<float>(std::sin(alpha));
        visu.block[3] = f * static_cast<float>(std::sin(alpha));
        visu.block[4] = f * static_cast<float>(std::cos(alpha));
        visu.pair[0] = 2458.5;
        visu.pair[1] = 1808.0;
        for (int i = 0; i < 6; i += 2) visu.window[i] = -32767, visu.window[i + 1] = 32767;
        visu.flag1 = 1;
        visu.flag2 = 1;
        visu.Write();
    }

    // Text element, text-group mode and the six values read: the group is drawn along the text axis.
    void AlignTextGroup(int text, int mode, const double values[6]) {
        _text = text;
        _mode = mode;
        _textAngleCode = static_cast<int>(values[3]);
        _textAngle = values[4];
        _textGroupRewritten = true;
        int err = 0, zero = 0, wide = 256, nine = 9;
        tcvisu(&_text, &err);
        double axis = 0.0;
        tcvaxg(&axis, &err, &wide, &nine);
        int four = 4, five = 5;
        tcgmrf(&_text, &zero, &_mode, &zero, &zero, &four, &five, &axis, &err);
    }

    void SetDisplayContext(int context) {
        _context = GetCurrentAnndVisuContext();
        _contextSet = true;
        SetCurrentAnndVisuContext(context);
    }

    // Puts back what was changed (display context, visualisation, text group) and closes the read context.
    void Restore() {
        if (_contextSet) SetCurrentAnndVisuContext(_context);
        if (_visuSaved) _saved.Write();
        if (_textGroupRewritten) {
            int err = 0, zero = 0, five = 5;
            tcgmrf(&_text, &zero, &_mode, &zero, &zero, &_textAngleCode, &five, &_textAngle, &err);
        }
        _contextSet = _visuSaved = _textGroupRewritten = false;
        if (_entity) EndPRJSession(_entity);
        _entity = nullptr;
    }
    ~LgcBuildSettings() { Restore(); }

private:
    KyrvaEntity* _entity;
    LgcVisu _saved;
    bool _visuSaved = false;
    int _text = 0, _mode = 0, _textAngleCode = 0;
    double _textAngle = 0.0;
    bool _textGroupRewritten = false;
    int _context = 0;
    bool _contextSet = false;
};

// The placement of a break of scale s, orientation theta and position (x, y): rows (s cos, s sin) and
// (-s sin, s cos), the first row negated for a mirrored break.
Kyr3x3Matrix Placement(double s, double theta, double x, double y, bool mirrored) {
    float a11 = static_cast<float>(s * std::cos(theta)), a12 = static_cast<float>(s * std::sin(theta));
    const float a21 = static_cast<float>(-s * std::sin(theta)), a22 = static_cast<float>(s * std::cos(theta));
    if (mirrored) a11 = -a11, a12 = -a12;
    return Kyr3x3Matrix(a11, a12, a21, a22, static_cast<float>(x), static_cast<float>(y));
}
bool IsAnnotationRep(const KyrRep* rep) {
    return rep && rep->GetMetaObject() && rep->GetMetaObject()->IsAKindOf(Kyr2DAnnotationRep::MetaObject());
}

// The annotation representation a held representation shows: itself, or the child of the placement bag; null
// for anything else.
Kyr2DAnnotationRep* DrawnAnnotationRep(KyrRep* held) {
    if (IsAnnotationRep(held)) return static_cast<Kyr2DAnnotationRep*>(held);
    auto* bag = dynamic_cast<Kyr2DBagRep*>(held);
    if (!bag) return nullptr;
    for (KyrRep* child : bag->GetChildren())
        if (IsAnnotationRep(child)) return static_cast<Kyr2DAnnotationRep*>(child);
    return nullptr;
}
}  // namespace

KyrDrwAnnBrokenVisu::KyrDrwAnnBrokenVisu() : KyrExtIVisu(IID_KyrI2DGeoVisu) {}

KyrRep* KyrDrwAnnBrokenVisu::BuildRep() {
    Kyr2DBagRep* bag = Kyr2DBagRep::CreateRep();
    KyrBaseUnknown* object = GetImpl();
    KyrISpecObject_var feature(object);
    KyrISpecAttrAccess_var access(object);
    KyrIDrwAnnBroken_var broken(object);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(broken.get(), KYR_CHECK_NULL_HANDLER))
        return bag;

    KyrILinkableObject_var element;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(object), element);
    if (!element) return bag;
    KyrvaEntity* entity = GetKyrvaEntity(element.get());
    if (!KyrCheckPointer(entity, "")) return bag;
    const int number = entity->GetJele();
    if (!KyrCheckBool(number > 0, "")) return bag;

    LgcBuildSettings legacy(entity);
    KyrRep* rep = nullptr;
    // A host error ends the build as an early stop: the settings are put back and the context closed all the same.
    KyrGuarded([&] {
        KyrIAnn2DPresentationContext_var presentation;
        KyrAnnModelToolbox::Get2DPresentationContext(object, presentation);
        if (!KyrCheckPointer(presentation.get(), KYR_CHECK_NULL_HANDLER)) return;

        double sx = 1.0, sy = 1.0;
        KyrDrwAnnToolbox::GetScaleForAnnotation(object, sx, sy);
        const float f = static_cast<float>(sx);
        double alpha = 0.0;
        presentation->GetAngle(alpha);

        double s = 1.0;
        if (broken->GetVisualScale(s) == S_OK) {
            double x = 0.0, y = 0.0;
            broken->GetPosition(x, y);
            unsigned char mirrored = 0;
            broken->GetMirrorFlag(mirrored);
            bag->SetMatrix(Placement(s, broken->GetOrientation(), x, y, mirrored != 0));
        } else {
            // Without a scale of its own the break stands where its legacy element places it.
            bag->Destroy();
            bag = nullptr;
        }

        int n = 0, err = 0, jele = number;
        giucnz(&jele, &n, &err);
        int kind = 1;
        broken->GetBrokenType(kind);
        int mode = (kind == kLgcDimension || kind == kLgcDimensionSystem) ? 6 : 7;
        double textGroup[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        if (kind != kLgcDimensionSystem) {
            int zero = 0;
            tcgltx(&n, &zero, &mode, &zero, &zero, textGroup, &err);
        }
        legacy.SetVisu(f, alpha);
        if (textGroup[3] == 1.0) legacy.AlignTextGroup(n, mode, textGroup);

        int context = 0;
        if (!KyrCheckBool(SUCCEEDED(broken->GetContextFlag(context)), "")) return;
        legacy.SetDisplayContext(context == 1 ? 2 : 1);
        int code = lecivi(&n), two = 2;
        tcvcor3(&two, &code);

        const KyrModelIdentificator identificator(object);
        if (kind == kLgcDimension) {
            const KyrDrw2DTo3DMatrix viewToModel{KyrBaseUnknown_var(object)};
            rep = Kyr2DAnnotationRep::CreateRep(identificator, number, Kyr2DAnnotationRep::LegacyElement,
                                                viewToModel.Get2DTo3DMatrix(), 1, nullptr, -1);
        } else if (kind != kLgcDimensionSystem) {
            rep = Kyr2DAnnotationRep::CreateRep(identificator, number, Kyr2DAnnotationRep::LegacyElement, nullptr, 1,
                                                nullptr, -1);
        } else {
            KyrModelIdentificator system(identificator);
            rep = Kyr2DDimensionsSystemRep::CreateRep(system, number, Kyr2DAnnotationRep::LegacyElement, 0);
        }
        KyrCheckPointer(rep, KYR_CHECK_NULL_HANDLER);
    });
    legacy.Restore();

    if (!bag) return rep;
    if (rep) {
        bag->AddChild(rep);
        rep->Release();
    }
    return bag;
}

int KyrDrwAnnBrokenVisu::ModifyRep(KyrNotification* notification) {
    const KyrMetaClass* meta = notification ? notification->GetMetaObject() : nullptr;
    if (meta && meta->IsAKindOf(kColorStatusChanged)) {
        if (Kyr2DAnnotationRep* drawn = DrawnAnnotationRep(GetRep())) drawn->ApplyColorStatus();
        return 1;
    }
    KyrExtIVisu::ModifyRep(notification);
    return 0;
}
