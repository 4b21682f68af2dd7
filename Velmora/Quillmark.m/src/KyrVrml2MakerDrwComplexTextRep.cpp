/*
 * Writes a complex text representation to VRML 2 as one group node, with a nested node for each
 * group that has a placement of its own. The maker is registered through a static extension ID
 * whose Create function builds it. Write takes the primitives in list order, sets the color of
 * each and hands it to that primitive's own VRML 2 maker. The same options object passes through
 * all these calls, so the nodes opened and the inheritance mode changed on it have to be undone
 * before the end.
 */
#include "KyrVrml2MakerDrwComplexTextRep.h"

#include <new>

#include "Kyr4x4Matrix.h"
#include "KyrDrwComplexTextRep.h"
#include "KyrInternalCheck.h"
#include "KyrVizBaseCodeExtensionID.h"
#include "KyrVrmlOptions.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrVrml2MakerDrwComplexTextRep");

namespace {
// Made at load, withdrawn at unload.
const KyrVizBaseCodeExtensionID gVrml2Maker("KyrVrml2MakerDrwComplexTextRep", "KyrDrwComplexTextRep",
                                            KyrProtocolVrml2Maker::ClassID(), &KyrVrml2MakerDrwComplexTextRep::Create);

constexpr uint32_t DoNotWriteBit = 0x8u;

KyrGraphicAttributeSet PresetSet() {
    return KyrGraphicAttributeSet(0xFD040400u, 255u);
}
// The top byte of the flags goes out as a number and bit 7 as 0 or 1: flags of 0xFD040400 give
// 0xFD and 0.
void SetColor(KyrVrml2Options* options, const KyrGraphicAttributeSet& set) {
    options->SetColor(static_cast<unsigned char>(set.GetFlags() >> 24), static_cast<int>((set.GetFlags() >> 7) & 1u),
                      set);
}
}  // namespace

const KyrVizBaseCodeExtensionID* KyrVrml2MakerDrwComplexTextRep::ID() {
    return &gVrml2Maker;
}

KyrVizBaseCodeExtension* KyrVrml2MakerDrwComplexTextRep::Create() {
    return new (std::nothrow) KyrVrml2MakerDrwComplexTextRep;
}

KyrVrml2MakerDrwComplexTextRep::~KyrVrml2MakerDrwComplexTextRep() = default;

const KyrVizBaseCodeExtensionID* KyrVrml2MakerDrwComplexTextRep::GetID() const {
    return ID();
}

int KyrVrml2MakerDrwComplexTextRep::Write(KyrVrml2Options* options) {
    auto* rep = dynamic_cast<KyrDrwComplexTextRep*>(static_cast<KyrRep*>(GetImpl()));
    if (!options || !rep) return 1;
    KyrGraphicAttributeSet set = PresetSet();
    // The set starts from the preset, so its flags have a defined value before the representation
    // is asked for its own.
    rep->GetGraphicAttributeSet(set);
    const int primitiveCount = rep->GetNumberOfPrimitives();
    if ((set.GetFlags() & DoNotWriteBit) || primitiveCount < 1) return 1;
    if (options->OpenGroupNode(nullptr, rep) == 0) return 0;

    bool resetInheritance = false;
    // Either bit of 0x404 is enough. The mode is changed only when it was 0, so setting it back to
    // 0 at the end restores what was found.
    if (options->GetInheritanceMode() == 0 && (rep->GetInheritanceMode() & 0x404)) {
        SetColor(options, set);
        options->SetInheritanceMode(1);
        resetInheritance = true;
    }
    // Kept on after the write, as the export expects of this maker.
    options->SetEditMode(1);

    int groups = rep->GetNumberOfGroups();
    // A last group without primitives is dropped so that it opens no empty node: counts of 10, 10
    // and 0 leave two groups.
    if (groups > 0 && rep->GetGroupPrimitiveCount(groups - 1) == 0) --groups;
    // Runs on across the groups and is not reset: with counts of 3 and 2, the first group takes
    // primitives 0 to 2 and the second 3 and 4.
    int k = 0;
    bool pastEnd = false;
    for (int group = 0; group < groups && !pastEnd; ++group) {
        bool opened = false;
        const Kyr3x3Matrix* placement = rep->GetGroupMatrix(group);
        if (placement && !placement->IsIdentity()) {
            KyrMathVector2Df a, b;
            KyrMathPoint2Df o;
            placement->GetComponents(a, b, o);
            const float first[3] = {a.GetX(), a.GetY(), 0.0f}, second[3] = {b.GetX(), b.GetY(), 0.0f};
            const float third[3] = {0.0f, 0.0f, 1.0f}, origin[3] = {o.GetX(), o.GetY(), 0.0f};
            // The 2D axes and origin are laid in the plane z = 0 with the z axis unchanged. A node
            // that did not open leaves the flag false, so no close is sent for it.
            opened = options->OpenGroupNode(new Kyr4x4Matrix(first, second, third, origin), nullptr) != 0;
        }
        const int count = rep->GetGroupPrimitiveCount(group);
        for (int i = 0; i < count; ++i, ++k) {
            // A count that passes the end of the list stops the write; the nodes opened are still closed.
            if (!KyrCheckBool(k < primitiveCount, "")) {
                // The break leaves only the inner loop; this flag ends the outer one, after the
                // group's node has been closed.
                pastEnd = true;
                break;
            }
            auto* maker = dynamic_cast<KyrProtocolVrml2Maker*>(
                KyrVizBaseCodeExtension::GetExt(rep->GetPrimitive(k), KyrProtocolVrml2Maker::ClassID()));
            // The index still advances, so the primitives after a skipped one keep their own
            // attributes.
            if (!maker) continue;
            KyrGraphicAttributeSet primitiveSet = PresetSet();
            rep->GetPrimitiveAttributeSet(k, primitiveSet);
            SetColor(options, primitiveSet);
            maker->Write(options);
            maker->Release();
        }
        if (opened) options->CloseGroupNode();
    }

    if (resetInheritance) options->SetInheritanceMode(0);
    options->CloseGroupNode();
    return 0;
}
