// The references a standard hands out and takes leave the document and the annotation container as they were.
#include <cstdlib>

#include "KyrIContainer.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrILinkableObject.h"
#include "StandardFixture.h"
#include "KyrIAnnotationStandard.h"

// Checks reference counts around the calls by which a standard hands out objects. The counts of
// the document and of the annotation container are taken once, then each round makes the calls,
// gives back what was received and compares with the same baseline. One reference kept or released
// too many shows as a difference.
class ReferenceBalance : public StandardTest {};

TEST_F(ReferenceBalance, HandedOutReferencesAreTheCallers) {
    TestStandard iso("ISO");
    iso.Version(1).Thicknesses({0.13}).Texts("LineType.Patterns", {"solid"});
    KyrIDrwStandard_var standard = Use(iso);
    KyrILinkableObject_var linkable(drawing.container.get());
    ASSERT_TRUE(linkable);
    KyrBaseUnknown_var document = KyrAdopt(linkable->GetDocument());
    ASSERT_TRUE(document);
    KyrIDrwAccessContainer_var access(drawing.container.get());
    void* lgc = nullptr;
    ASSERT_EQ(S_OK, access->GetLgcContainer(IID_KyrIContainer, &lgc));
    // KyrAdopt takes over the reference returned through the void pointer, and the cast must name
    // the interface that was asked for.
    KyrIContainer_var annotationContainer = KyrAdopt(static_cast<KyrIContainer*>(lgc));
    double value = 0.0;
    // One read before the baseline, so that anything the standard acquires on its first read is
    // already counted.
    ASSERT_EQ(S_OK, standard->GetRealParameter("LineThickness.mm", 1, value));
    const ULONG documentRefs = document->GetRefCount();
    const ULONG containerRefs = annotationContainer->GetRefCount();

    // The second round repeats the calls on a standard that has already served them, where a loss
    // per call would add up.
    for (int round = 0; round < 2; ++round) {
        KyrIStandardValue* values = nullptr;
        ASSERT_EQ(S_OK, standard->GetStandardValue(&values));
        values->Release();
        KyrIAnnotationStandard* annotation = nullptr;
        ASSERT_EQ(S_OK, standard->GetAnnotationStandard(&annotation));
        annotation->Release();
        char* thickness = nullptr;
        char* linetypes = nullptr;
        // Reusing values is fine here because its earlier reference was released above.
        ASSERT_EQ(S_OK, standard->GetThicknessAndLinetypeNodes(&values, &thickness, &linetypes));
        values->Release();
        // The two paths are plain C strings owned by the caller, returned with free and not
        // Release.
        std::free(thickness);
        std::free(linetypes);
        KyrIDibStandardContent_var content(feature.get());
        DibStdToleranceDescriptionSeq tolerances;
        content->ListToleranceDescriptions(tolerances);
        KyrUnicodeString text;
        standard->GetParameterAsText("LineType.Patterns", 1, &text);
        EXPECT_EQ(documentRefs, document->GetRefCount()) << round;
        EXPECT_EQ(containerRefs, annotationContainer->GetRefCount()) << round;
    }
}
