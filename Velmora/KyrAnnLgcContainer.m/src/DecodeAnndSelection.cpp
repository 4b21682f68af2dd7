/*
 * Reduces a pick to one integer: the path overload sends picks under a 2D annotation
 * representation to the integer overload, the others to DecodeDimPickPath.
 */
#include "DecodeAnndSelection.h"

#include "KyrAnnDimPickDecoding.h"
#include "KyrInternalCheck.h"
#include "KyrLgcRoutines.h"
#include "KyrMetaClass.h"
#include "KyrPickPath.h"

KyrCheckSource("Velmora\\KyrAnnLgcContainer.m\\src\\DecodeAnndSelection");

int DecodeAnndSelection(int pickedCode) {
    int one = 1, kind = 0, subIndex = 0, unused1 = 0, index = 0, unused2 = 0;
    tcvakg(&one, &one, &pickedCode, &kind, &subIndex, &unused1, &index, &unused2);
    if (subIndex == 0) {
        // Rows hold kind, index, answer: kind 2 with index 3 gives 202.
        static const int answers[][3] = {{2, 1, 2},  {2, 2, 200}, {2, 3, 202}, {3, 1, 31},
                                         {3, 2, 32}, {4, 1, 41},  {4, 2, 42},  {4, 3, 43}};
        for (const auto& answer : answers)
            if (answer[0] == kind && answer[1] == index) return answer[2];
    }
    // Reached with a nonzero subIndex or an unlisted pair: kind 2 with index 4 answers 2.
    return kind;
}

int DecodeAnndSelection(KyrPickPath* path) {
    if (!KyrCheckPointer(path, "")) return 1;
    path->InitToLeafElement();
    KyrRep* father = path->NextFatherRep();
    if (!KyrCheckPointer(father, "")) return 1;
    KyrMetaClass* meta = father->GetMetaObject();
    // A father without metaclass answers 2; a null path or father answers 1.
    if (!meta) return 2;
    if (meta->IsAKindOf("Kyr2DAnnotationRep")) return DecodeAnndSelection(path->GetCurrentSubElement());
    return ann::dim::DecodeDimPickPath(path);
}
