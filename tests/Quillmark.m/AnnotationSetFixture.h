// A drawing whose views hold annotations of several kinds, for the annotation sets and presentation containers of
// views, sheets, drawings and templates; a visitor that writes down what it is shown.
#pragma once
#include <string>
#include <vector>

#include "KyrDrwSheet.h"
#include "KyrIAnnPresentationContainer.h"
#include "KyrISpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

// The visitor's journal: "enter <name>", "visit <name>", "leave <name>".
class JournalVisitor : public KyrAnnPresentationVisitor {
public:
    void EnterContainer(KyrBaseUnknown* container) override { journal.push_back("enter " + NameOf(container)); }
    void VisitAnnotation(KyrBaseUnknown* annotation) override { journal.push_back("visit " + NameOf(annotation)); }
    void LeaveContainer(KyrBaseUnknown* container) override { journal.push_back("leave " + NameOf(container)); }
    static std::string NameOf(KyrBaseUnknown* object) {
        KyrISpecObject_var feature(object);
        return feature ? feature->GetName().ConvertToChar() : "?";
    }
    std::vector<std::string> journal;
};

class AnnotationSetTest : public VelmoraTest {
protected:
    // A feature of the late type, named, in the view (or in none).
    KyrISpecObject_var Make(const char* lateType, const char* name, KyrIView* in) {
        KyrISpecObject_var made = drawing.MakeFeature(lateType, name, false);
        if (in) {
            EXPECT_EQ(S_OK, in->AddComponent(made.get()));
        }
        return made;
    }
    KyrIView_var NewView(KyrISheet* sheet, const char* name) { return KyrAdopt(sheet->CreateView(name)); }
    static KyrDrwSheet* SheetOf(KyrISheet* sheet) { return dynamic_cast<KyrDrwSheet*>(sheet->GetImpl()); }
    static bool Removed(KyrISpecObject* feature) { return KyrSpecObject::FromComponent(feature)->IsRemoved(); }

    TestDrawing drawing;
};
