#include "Kyr2DAnnotationRep.h"

#include <cmath>

#include "KyrIAnnStatusProperties.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcRoutines.h"
#include "KyrMathConstants.h"
#include "KyrRender.h"
#include "Kyr_AnnotA2XMigration.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationRep");

constexpr unsigned kExplicitColorMode = 0xFF;
constexpr int kStatusInheritance = 0x1004;
}  // namespace

KyrImplementClass(Kyr2DAnnotationRep, Implementation, Kyr2DCustomRep, KyrNull);

Kyr2DAnnotationRep::Kyr2DAnnotationRep() = default;

Kyr2DAnnotationRep::Kyr2DAnnotationRep(const KyrModelIdentificator& identificator, int element,
                                       VisuContext context)
    : _context(context), _element(element), _identificator(std::make_unique<KyrModelIdentificator>(identificator)) {
    if (KyrISpecObject_var feature{identificator.GetObject()}) _feature = 1;
}

Kyr2DAnnotationRep::~Kyr2DAnnotationRep() {
    _colorTable = nullptr;
    _identificator.reset();
    _codeVisu.reset();
    _identifiers.RemoveAll();
}

const char* Kyr2DAnnotationRep::IsA() const {
    return "Kyr2DAnnotationRep";
}

int Kyr2DAnnotationRep::IsAKindOf(const char* className) const {
    return Kyr2DCustomRep::IsAKindOf(className);
}

void Kyr2DAnnotationRep::AddGP(int, KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set,
                               int identifier) {
    if (!primitive) return;
    _identifiers.Append(identifier);
    Kyr2DCustomRep::AddGP(primitive, set);
}

void Kyr2DAnnotationRep::AddGP(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set) {
    AddGP(0, primitive, set, 0);
}

void Kyr2DAnnotationRep::RemoveGP(KyrGraphicPrimitive* primitive) {
    int position = LocateGP(primitive);
    if (!position) return;
    Kyr2DCustomRep::RemoveGP(primitive);
    if (position <= _identifiers.Size()) _identifiers.RemovePosition(position);
}

bool Kyr2DAnnotationRep::CountsAgree() const {
    return KyrCheckBool(GetGPCount() == _identifiers.Size(), "primitives and identifiers");
}

void Kyr2DAnnotationRep::ApplyColorStatus() {
    KyrBaseUnknown* annotation = _identificator ? _identificator->GetObject() : nullptr;
    int red = 0, green = 0, blue = 0;
    KyrIAnnStatusProperties_var status{annotation};
    if (!status || status->GetStatusColor(red, green, blue) != S_OK) {
        SetInheritanceMode(0);
        return;
    }
    uint32_t color = 0x000000FFu;
    if (!EncodeRGB(red, green, blue, color)) color = 0x000000FFu;
    SetInheritanceMode(kStatusInheritance);
    KyrGraphicAttributeSet own = GetAttributeSet();
    own.SetColor(color | 0xFFu);
    own.SetColorMode(kExplicitColorMode);
    SetAttributeSet(own);
}

void Kyr2DAnnotationRep::FilterDisplay(int mode) {
    if (!CountsAgree()) return;
    for (int position = GetGPCount(); position >= 1; --position) {
        KyrGraphicPrimitive* primitive = GetGP(position);
        if (!KyrCheckPointer(primitive, "primitive")) continue;
        bool keep = mode == 100;
        if (!keep) {
            int one = 1, identifier = _identifiers[position], main = 0, sub = 0, nucot = 0, numer = 0, error = 0;
            tcvakg(&one, &one, &identifier, &main, &sub, &nucot, &numer, &error);
            switch (mode) {
                case 200: keep = main == 1 && sub <= 20; break;
                case 300: keep = main == 1; break;
                case 400: keep = main != 1; break;
                default: keep = false; break;
            }
        }
        if (keep) continue;
        Kyr2DCustomRep::RemoveGP(primitive);
        _identifiers.RemovePosition(position);
        primitive->Destroy();
    }
}

KyrGraphicAttributeSet Kyr2DAnnotationRep::GetGraphicAttributes(int, int, int) {
    return KyrGraphicAttributeSet();
}

void Kyr2DAnnotationRep::ApplyZeoInfos(KyrGraphicAttributeSet&, int, int, int&, int&, int&, float&, int&) {}

void Kyr2DAnnotationRep::SetGlobalColor(int red, int green, int blue) {
    if (!CountsAgree()) return;
    auto component = [](int value) { return value >= 256 ? 0u : static_cast<unsigned>(value) & 0xFFu; };
    for (int position = 1; position <= GetGPCount(); ++position) {
        KyrGraphicAttributeSet set;
        GetAttribut(position, set);
        set.SetColorMode(kExplicitColorMode);
        set.SetColor(component(red), component(green), component(blue), 255);
        SetAttribut(position, set);
    }
}

Kyr2DBagRep* Kyr2DAnnotationRep::TextBlocRep() const {
    Kyr2DBagRep* bag = Kyr2DBagRep::CreateRep();
    if (!KyrCheckPointer(bag, "bag")) return nullptr;
    for (int corner = 0; corner < 4; ++corner) {
        auto* line = new Kyr2DLineRep(_frame[corner], _frame[(corner + 1) % 4]);
        bag->AddChild(line);
        line->Release();
    }
    return bag;
}

void Kyr2DAnnotationRep::UpdateBound(const Kyr2DBoundingBox& box) {
    if (!_bound) {
        SetBoundingElement(box);
        _bound = 1;
        return;
    }
    Kyr2DBoundingBox widened = GetBoundingElement();
    widened += box;
    SetBoundingElement(widened);
}

void Kyr2DAnnotationRep::DrawShading(KyrRender& render, int mode) {
    if (Kyr_AnnotA2XMigration::IsDefined()) {
        Kyr2DCustomRep::DrawShading(render, mode);
        return;
    }
    PrivateDraw(render);
}

void Kyr2DAnnotationRep::PrivateDraw(KyrRender& render) {
    if (!OkToDraw(render) || !CountsAgree()) return;
    for (int position = 1; position <= GetGPCount(); ++position) {
        KyrGraphicAttributeSet set;
        GetAttribut(position, set);
        const int identifier = _identifiers[position];
        if (render.AcceptPrimitive(set, identifier) && !set.IsDoNotDraw())
            render.DrawPrimitive(GetGP(position), set, identifier);
    }
}

Kyr2DBoundingBox* ComputeArcBoundingBox(float centerX, float centerY, float radius, float start, float end) {
    auto at = [&](double angle, float& x, float& y) {
        x = centerX + radius * static_cast<float>(std::cos(angle));
        y = centerY + radius * static_cast<float>(std::sin(angle));
    };
    float x1, y1, x2, y2;
    at(start, x1, y1);
    at(end, x2, y2);
    auto* box = new Kyr2DBoundingBox(x1, x2, y1, y2);
    for (double angle : {0.0, KyrPI, KyrPIBY2, 3.0 * KyrPIBY2}) {
        const bool within = (angle > start && angle < end) || (angle + Kyr2PI > start && angle + Kyr2PI < end);
        if (!within) continue;
        float x, y;
        at(angle, x, y);
        box->Add(x, y);
    }
    return box;
}

Kyr2DBoundingBox* ComputePolylineBoundingBox(const float* points, int count) {
    auto* box = new Kyr2DBoundingBox();
    for (int i = 0; points && i < count; ++i) box->Add(points[2 * i], points[2 * i + 1]);
    return box;
}
