// The 2D representation of one dimension or annotation, drawn from the legacy element through which it is
// displayed: graphic primitives, each with its attribute set and a 32-bit identifier kept beside it (the legacy
// sub-element it came from, which is what a pick reports). There are always as many identifiers as primitives.
#pragma once
#include <memory>

#include "Kyr2DBoundingBox.h"
#include "Kyr2DRep.h"
#include "Kyr3x3Matrix.h"
#include "Kyr4x4Matrix.h"
#include "KyrGraphicAttributeSet.h"
#include "KyrLgcDisplayRoutines.h"
#include "KyrLists.h"
#include "KyrMathPoint2Df.h"
#include "KyrModelIdentificator.h"
#include "KyrSmartPtr.h"

class KyrIAnn2DPresentationContext;
class KyrRender;

class Kyr2DAnnotationRep : public Kyr2DCustomRep {
    KyrDeclareClass;

  public:
    // 0: the ordinary display of a drawing. 1: the legacy-element context, in which the legacy element's own
    // colour numbers and thin-line rule apply.
    enum VisuContext { Drawing = 0, LegacyElement = 1 };

    // An empty representation: no annotation, context 0.
    Kyr2DAnnotationRep();
    // The representation of an annotation's legacy element, before any primitive is made: its own copy of the
    // identificator, the element number and the context; the feature flag is 1 when the annotation is a feature.
    Kyr2DAnnotationRep(const KyrModelIdentificator& identificator, int element, VisuContext context);
    ~Kyr2DAnnotationRep() override;
    Kyr2DAnnotationRep(const Kyr2DAnnotationRep&) = delete;
    Kyr2DAnnotationRep& operator=(const Kyr2DAnnotationRep&) = delete;

    // The three creation forms: each sets the legacy display context, runs the build of the graphic primitives
    // and colours the result by the annotation's status. Null when the allocation fails (no legacy routine runs),
    // and null when a host error interrupts the build: it is reported, what was made destroyed, and the legacy
    // visualisation closed where the form closes it; no host error reaches the caller.
    // Element form: a legacy element drawn under a view-to-model matrix (may be null) and, inside a ditto, the
    // ditto's matrix (may be null) and parameter (-1 outside a ditto); a non-zero close flag closes the legacy
    // visualisation after the build.
    static Kyr2DAnnotationRep* CreateRep(const KyrModelIdentificator& identificator, int element, VisuContext context,
                                         const Kyr4x4Matrix* viewToModel, int closeFlag, const Kyr3x3Matrix* ditto,
                                         int dittoParameter);
    // Symbol form: a legacy symbol element opened with its 64-bit identifiers and parameter; the two floats, the
    // three arrays, the character and the matrix are accepted and not used.
    static Kyr2DAnnotationRep* CreateRep(const KyrModelIdentificator& identificator, int symbolElement,
                                         long long* identifiers, float first, float second, const float* floats,
                                         const double* doubles, const int* integers, char character, int parameter,
                                         VisuContext context, const Kyr4x4Matrix* matrix, int closeFlag);
    // System-member form: one member of a legacy dimension system (igraCote, numCot, nbrCotes, jGra) with its
    // display code record, coloured from the annotation's presentation feature; always closes the visualisation.
    static Kyr2DAnnotationRep* CreateRep(int igraCote, int numCot, int nbrCotes, int jGra, CodeVisu* codeVisu,
                                         VisuContext context, char character, const KyrBaseUnknown_var& annotation);

    const char* IsA() const override;
    int IsAKindOf(const char* className) const override;
    // Null: a representation is made only from its annotation.
    Kyr2DAnnotationRep* CreateItself() const { return nullptr; }

    // Appends the primitive with its set and identifier; a null primitive adds nothing. The index is not used.
    void AddGP(int index, KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set, int identifier);
    // Appends the primitive with identifier 0; a null primitive adds nothing.
    void AddGP(KyrGraphicPrimitive* primitive, const KyrGraphicAttributeSet& set) override;
    // Takes the primitive and its identifier out; a primitive the representation does not hold changes nothing.
    void RemoveGP(KyrGraphicPrimitive* primitive) override;

    // Colours the whole representation by the annotation's status.
    void ApplyColorStatus();
    // Keeps only the primitives of one kind: 100 all, 200 the value text's main part (main code 1, sub code 20
    // or less), 300 the value text (main code 1), 400 everything else, any other mode none.
    void FilterDisplay(int mode);
    // The attribute set of one legacy sub-element (element type, element index, kind).
    KyrGraphicAttributeSet GetGraphicAttributes(int elementType, int elementIndex, int kind);
    int GetIdentifierFromGPIndex(int index) const { return index; }
    // Gives every primitive one colour (a component of 256 or more counts as 0).
    void SetGlobalColor(int red, int green, int blue);
    // A new bag of four lines around the text-block frame (null when the bag cannot be made).
    Kyr2DBagRep* TextBlocRep() const;
    // Widens the representation's bounding element by a box (the first call sets it).
    void UpdateBound(const Kyr2DBoundingBox& box);
    // Draws: the host's own drawing when "Kyr_AnnotA2XMigration" is defined, else the representation's own.
    void DrawShading(KyrRender& render, int mode) override;

    // The data the creation and the builders fill and read.
    const KyrRawCollint& GetIdentifiers() const { return _identifiers; }
    VisuContext GetVisuContext() const { return _context; }
    int GetElementNumber() const { return _element; }
    int GetFeatureFlag() const { return _feature; }
    const KyrModelIdentificator* GetModelIdentificator() const { return _identificator.get(); }
    // The four corners of the text-block frame, in order around the block.
    const KyrMathPoint2Df* GetTextBlockFrame() const { return _frame; }
    KyrMathPoint2Df* GetTextBlockFrame() { return _frame; }
    // The code-visu value (system-member form): null unless set.
    const int* GetCodeVisuValue() const { return _codeVisu.get(); }
    void SetCodeVisuValue(int value) { _codeVisu = std::make_unique<int>(value); }
    // The colour table named by the presentation feature (held), null for none.
    KyrBaseUnknown* GetColorTable() const { return _colorTable.get(); }
    void SetColorTable(KyrBaseUnknown* table) { _colorTable = table; }
    int GetMirroredFlag() const { return _mirrored; }
    void SetMirroredFlag(int mirrored) { _mirrored = mirrored; }
    bool IsBound() const { return _bound != 0; }

  protected:
    // The element form for a representation that adds primitives of its own after the element's: constructed
    // as CreateRep's element form makes one. A host error during the construction is reported, the legacy
    // visualisation closed when the close flag is set, and the representation left half-built (IsHalfBuilt): its
    // creator destroys it and answers null.
    Kyr2DAnnotationRep(const KyrModelIdentificator& identificator, int element, VisuContext context,
                       const Kyr4x4Matrix* viewToModel, int closeFlag, const Kyr3x3Matrix* ditto, int dittoParameter);
    bool IsHalfBuilt() const { return _halfBuilt; }

  private:
    // The creation forms: the representation before its context is set, then the steps of its construction.
    struct CreationTag {};
    explicit Kyr2DAnnotationRep(CreationTag) {}
    // Bound flag, frame, feature flag, identificator copy, line-thickness table, colour table and code-visu.
    void InitContext(const KyrModelIdentificator* identificator);
    void ConstructElement(const Kyr4x4Matrix* viewToModel, int closeFlag, const Kyr3x3Matrix* ditto,
                          int dittoParameter);
    // The view transformation of the legacy drawing (contexts other than 1); answers the scale of the build.
    float SetViewTransformation(KyrBaseUnknown* annotation, KyrIAnn2DPresentationContext* presentation,
                                const Kyr3x3Matrix* ditto, int dittoParameter);
    // The colour table named by the presentation feature, then the legacy model of its container made valid.
    void ReadColorTable(KyrBaseUnknown* presentationFeature);
    // Fills the text-block frame, builds the graphic primitives and applies the status colour.
    void ComputeVisu(float scale);

    // Corrects the packed data of a sub-element from the current data generation and fills the colour.
    void ApplyZeoInfos(KyrGraphicAttributeSet& set, int elementType, int kind, int& lineType, int& color,
                       int& thickness, float& width, int& visualType);
    // What an annotation component that is not a dimension gives: the colour of its graphic properties, the bold
    // value text, the visual type of its extension lines, the thickness and line type of its graphic properties.
    void ApplyComponentInfos(KyrGraphicAttributeSet& set, KyrBaseUnknown* annotation, int elementType, int kind,
                             int& lineType, int& thickness, float& width, int& visualType);
    // Draws each primitive the render accepts and whose do-not-draw mark is clear, with its identifier.
    void PrivateDraw(KyrRender& render);
    // Whether primitives and identifiers are as many; reported when not.
    bool CountsAgree() const;

    KyrMathPoint2Df _frame[4];
    KyrRawCollint _identifiers;
    VisuContext _context = Drawing;
    int _element = 0;
    int _feature = 0;
    std::unique_ptr<int> _codeVisu;
    KyrBaseUnknown_var _colorTable;
    int _mirrored = 0;
    std::unique_ptr<KyrModelIdentificator> _identificator;
    unsigned char _bound = 0;
    bool _halfBuilt = false;
};

// The box of an arc (centre, radius, start and end angles in radians): its two ends, widened by the points at
// angles 0, pi/2, pi and 3pi/2 that lie strictly within the arc. A new box, owned by the caller.
Kyr2DBoundingBox* ComputeArcBoundingBox(float centerX, float centerY, float radius, float start, float end);
// The box of count points given as x, y pairs. A new box, owned by the caller.
Kyr2DBoundingBox* ComputePolylineBoundingBox(const float* points, int count);
