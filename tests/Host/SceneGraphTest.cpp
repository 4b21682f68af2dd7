// The scene graph of the stand-in: reference-counted representations and primitives with their class names,
// primitives that copy their arrays, attribute sets, boxes, bags, custom representations and the recording
// render.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Kyr2DBoundingBox.h"
#include "Kyr2DRep.h"
#include "KyrGraphicAttributeSet.h"
#include "KyrGraphicPrimitive.h"
#include "KyrRender.h"
#include "VelmoraTest.h"

class SceneGraphTest : public VelmoraTest {};

// The base of a circle arc is the ellipse arc, so the last row answers to Kyr2DArcEllipseGP, while
// the row before it shows that an ellipse arc is no circle arc.
TEST_F(SceneGraphTest, PrimitivesAnswerTheirClassAndItsBasesByName) {
    struct Row {
        KyrGraphicPrimitive* primitive;
        const char* name;
        const char* kindOf;
        const char* notKindOf;
    };
    const float points[4] = {0, 0, 1, 1};
    const Row rows[] = {
        {new Kyr2DLineGP(points, 2, 1, 0), "Kyr2DLineGP", "KyrGraphicPrimitive", "Kyr2DPolygonGP"},
        {new Kyr2DPolygonGP(points, 2, 4), "Kyr2DPolygonGP", "KyrGraphicPrimitive", "Kyr2DLineGP"},
        {new Kyr2DArcEllipseGP({0, 0}, 2, 1, 0, 1), "Kyr2DArcEllipseGP", "KyrGraphicPrimitive", "Kyr2DArcCircleGP"},
        {new Kyr2DArcCircleGP({0, 0}, 2, 0, 1), "Kyr2DArcCircleGP", "Kyr2DArcEllipseGP", "Kyr2DLineGP"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.name, row.primitive->IsA());
        EXPECT_TRUE(row.primitive->IsAKindOf(row.name));
        EXPECT_TRUE(row.primitive->IsAKindOf(row.kindOf));
        EXPECT_FALSE(row.primitive->IsAKindOf(row.notKindOf));
        EXPECT_FALSE(row.primitive->IsAKindOf(nullptr));
        // A primitive starts with one reference, owned by whoever made it; this gives it back.
        row.primitive->Release();
    }
}

TEST_F(SceneGraphTest, APrimitiveCopiesItsArrayAndKeepsItsArguments) {
    float points[6] = {1, 2, 3, 4, 5, 6};
    auto* line = new Kyr2DLineGP(points, 3, 7, 9);
    auto* polygon = new Kyr2DPolygonGP(points, 3, 4);
    // Overwrites the caller's array after construction; both primitives must still read 1 as their
    // first coordinate.
    points[0] = 100;
    ASSERT_EQ(3, line->GetPointCount());
    EXPECT_EQ(1.0f, line->GetPoints()[0]);
    EXPECT_EQ(6.0f, line->GetPoints()[5]);
    EXPECT_EQ(7, line->GetFirstArgument());
    EXPECT_EQ(9, line->GetSecondArgument());
    EXPECT_EQ(1.0f, polygon->GetPoints()[0]);
    EXPECT_EQ(4, polygon->GetMode());

    // Without an array the count given is dropped: 3 points are asked for and 0 are kept, so no
    // loop over the points can run into the null pointer.
    auto* empty = new Kyr2DLineGP(nullptr, 3);
    EXPECT_EQ(0, empty->GetPointCount());
    EXPECT_EQ(nullptr, empty->GetPoints());

    // A circle arc is given one radius and answers it for both axes.
    auto* arc = new Kyr2DArcCircleGP({1, 2}, 3, 0.5f, 1.5f, 1, 0);
    EXPECT_EQ(KyrMathPoint2Df(1, 2), arc->GetCenter());
    EXPECT_EQ(3.0f, arc->GetRadius());
    EXPECT_EQ(3.0f, arc->GetYRadius());
    EXPECT_EQ(0.5f, arc->GetStartAngle());
    EXPECT_EQ(1.5f, arc->GetEndAngle());
    EXPECT_EQ(1, arc->GetFilled());
    for (KyrGraphicPrimitive* primitive : std::initializer_list<KyrGraphicPrimitive*>{line, polygon, empty, arc})
        primitive->Release();
}

// The live count is shared by the whole program, so it is compared with its value at the start and
// not with zero. A new primitive counts one reference: after AddRef the first Release only undoes
// that, and the second destroys.
TEST_F(SceneGraphTest, TheLastReleaseDestroysAPrimitive) {
    const int before = KyrGraphicPrimitive::LiveCount();
    auto* line = new Kyr2DLineGP(nullptr, 0);
    EXPECT_EQ(before + 1, KyrGraphicPrimitive::LiveCount());
    line->AddRef();
    line->Release();
    EXPECT_EQ(before + 1, KyrGraphicPrimitive::LiveCount());
    line->Release();
    EXPECT_EQ(before, KyrGraphicPrimitive::LiveCount());
}

TEST_F(SceneGraphTest, AnAttributeSetPacksItsFieldsIntoItsTwoWords) {
    KyrGraphicAttributeSet set;
    // The default word is put together as 0xFD << 24 for the colour mode, 1 << 18 for the line
    // type, 0 << 12 for the thickness, and the constant bit 0x400.
    EXPECT_EQ(0xFD040400u, set.GetFlags());
    EXPECT_EQ(0x000000FFu, set.GetColor());
    EXPECT_EQ(0u, set.GetThickness());
    EXPECT_EQ(1u, set.GetLineType());
    EXPECT_EQ(0xFDu, set.GetColorMode());
    EXPECT_FALSE(set.IsDoNotDraw());

    set.SetThickness(55);
    // 63 fills the six bits from 18 to 23 completely. Next to it, the thickness 55 takes bits 12
    // to 17 and the colour mode the top byte, so a setter that spilled over its field would show
    // in the full word below.
    set.SetLineType(63);
    set.SetColorMode(0xFF);
    set.SetDoNotDraw(true);
    set.SetThin(true);
    EXPECT_EQ(55u, set.GetThickness());
    EXPECT_EQ(63u, set.GetLineType());
    EXPECT_EQ(0xFFu, set.GetColorMode());
    EXPECT_EQ((0xFFu << 24) | (63u << 18) | (55u << 12) | 0x400u | KyrGraphicAttributeSet::DoNotDrawBit |
                  KyrGraphicAttributeSet::ThinBit,
              set.GetFlags());
    // Red goes into the highest byte and the last component into the lowest.
    set.SetColor(0x12, 0x34, 0x56, 0x78);
    EXPECT_EQ(0x12345678u, set.GetColor());
    unsigned r, g, b, a;
    set.GetColor(r, g, b, a);
    EXPECT_EQ(0x12u, r);
    EXPECT_EQ(0x78u, a);
}

// An accepted colour gets 0xFF in its lowest byte: (255, 0, 128) gives 0xFF0080FF. If any
// component is below 0 or above 255 the answer is 0 and the output keeps its marker 0xDEADBEEF.
TEST_F(SceneGraphTest, EncodeRGBRefusesAComponentOutsideItsByte) {
    struct Row {
        int red, green, blue, answer;
        uint32_t color;
    };
    const Row rows[] = {{255, 0, 128, 1, 0xFF0080FFu}, {0, 0, 0, 1, 0x000000FFu}, {256, 0, 0, 0, 0xDEADBEEFu},
                        {0, -1, 0, 0, 0xDEADBEEFu}};
    for (const Row& row : rows) {
        uint32_t color = 0xDEADBEEFu;
        EXPECT_EQ(row.answer, EncodeRGB(row.red, row.green, row.blue, color));
        EXPECT_EQ(row.color, color);
    }
}

TEST_F(SceneGraphTest, ABoxTakesItsPairsInAnyOrderAndWidens) {
    // The first two numbers are the x pair and the last two the y pair, each sorted by the
    // constructor: x runs from 1 to 3, y from -2 to 5.
    Kyr2DBoundingBox box(3, 1, 5, -2);
    EXPECT_EQ(1.0f, box.GetXMin());
    EXPECT_EQ(3.0f, box.GetXMax());
    EXPECT_EQ(-2.0f, box.GetYMin());
    EXPECT_EQ(5.0f, box.GetYMax());
    // The added box spans x from -1 to 0 and y from 0 to 9, so the union takes its lower x and
    // upper y and keeps 3 and -2.
    box += Kyr2DBoundingBox(-1, 0, 0, 9);
    EXPECT_EQ(Kyr2DBoundingBox(-1, 3, -2, 9), box);
    // An empty box is neutral on either side of the union; were it treated as a point at the
    // origin, it would stretch the other box.
    Kyr2DBoundingBox empty;
    EXPECT_TRUE(empty.IsEmpty());
    empty += box;
    EXPECT_EQ(box, empty);
    box += Kyr2DBoundingBox();
    EXPECT_EQ(Kyr2DBoundingBox(-1, 3, -2, 9), box);
}

TEST_F(SceneGraphTest, RepresentationsAnswerTheirClassesAndAreCounted) {
    Kyr2DRep* empty = Kyr2DRep::CreateRep();
    Kyr2DBagRep* bag = Kyr2DBagRep::CreateRep();
    EXPECT_STREQ("Kyr2DRep", empty->IsA());
    EXPECT_STREQ("Kyr2DBagRep", bag->IsA());
    EXPECT_TRUE(bag->IsAKindOf("Kyr2DRep"));
    EXPECT_TRUE(bag->IsAKindOf("KyrRep"));
    EXPECT_FALSE(empty->IsAKindOf("Kyr2DBagRep"));
    EXPECT_EQ(0, empty->GetInheritanceMode());
    EXPECT_TRUE(empty->GetBoundingElement().IsEmpty());

    // The bag takes a reference of its own, so the maker still has to release his, and the child
    // then lives on through the bag. A null child is ignored.
    bag->AddChild(empty);
    bag->AddChild(nullptr);
    EXPECT_EQ(2, empty->GetReferenceCount());
    ASSERT_EQ(1u, bag->GetChildren().size());
    empty->Release();
    EXPECT_EQ(1, empty->GetReferenceCount());
    EXPECT_EQ(nullptr, bag->GetMatrix());
    bag->SetMatrix(Kyr3x3Matrix(2, 0, 0, 2, 1, 1));
    ASSERT_NE(nullptr, bag->GetMatrix());
    EXPECT_EQ(2.0f, bag->GetMatrix()->GetScaling());
    bag->Destroy();

    // A representation made without a class name answers to none, not even to the name of its C++
    // class.
    KyrRep plain(nullptr);
    EXPECT_EQ(nullptr, plain.IsA());
    EXPECT_FALSE(plain.IsAKindOf("KyrRep"));
}

// AddGP takes over the maker's reference: second is never released here, yet it is gone once the
// representation is destroyed. Primitives are numbered from 1, so 0 and 3 lie outside the two that
// are held.
TEST_F(SceneGraphTest, ACustomRepOwnsItsPrimitivesInOrderWithTheirSets) {
    const int before = KyrGraphicPrimitive::LiveCount();
    auto* rep = new Kyr2DCustomRep();
    auto* first = new Kyr2DLineGP(nullptr, 0);
    auto* second = new Kyr2DLineGP(nullptr, 0);
    KyrGraphicAttributeSet red;
    red.SetColor(255, 0, 0, 255);
    rep->AddGP(first, KyrGraphicAttributeSet());
    // A null primitive is skipped together with its set, so the next one gets number 2 and no gap
    // is left.
    rep->AddGP(nullptr, red);
    rep->AddGP(second, red);
    ASSERT_EQ(2, rep->GetGPCount());
    EXPECT_EQ(first, rep->GetGP(1));
    EXPECT_EQ(second, rep->GetGP(2));
    EXPECT_EQ(nullptr, rep->GetGP(3));
    KyrGraphicAttributeSet set;
    ASSERT_EQ(1, rep->GetAttribut(2, set));
    EXPECT_EQ(red, set);
    EXPECT_EQ(0, rep->GetAttribut(0, set));

    KyrRender render;
    rep->DrawShading(render, 0);
    ASSERT_EQ(2u, render.GetDrawn().size());
    EXPECT_EQ(first, render.GetDrawn()[0].primitive);
    EXPECT_FALSE(render.GetDrawn()[0].identified);
    EXPECT_EQ(red, render.GetDrawn()[1].set);
    render.Clear();

    // Removal closes the gap, so second moves to number 1. The primitive is not destroyed but
    // handed back with its reference, which the caller must release; removing it again changes
    // nothing.
    rep->RemoveGP(first);
    EXPECT_EQ(1, rep->GetGPCount());
    EXPECT_EQ(second, rep->GetGP(1));
    rep->RemoveGP(first);
    EXPECT_EQ(1, rep->GetGPCount());
    EXPECT_EQ(before + 2, KyrGraphicPrimitive::LiveCount());
    first->Release();
    // The render was cleared before, so its empty list shows that a hidden representation draws
    // nothing.
    rep->SetHidden(true);
    rep->DrawShading(render, 0);
    EXPECT_TRUE(render.GetDrawn().empty());
    rep->Destroy();
    EXPECT_EQ(before, KyrGraphicPrimitive::LiveCount());
}

TEST_F(SceneGraphTest, TheRenderRecordsWhatItDrawsAndRefusesWhatATestSays) {
    KyrRender render;
    auto* line = new Kyr2DLineGP(nullptr, 0);
    KyrGraphicAttributeSet set;
    EXPECT_EQ(1, render.AcceptPrimitive(set, 4010001));
    // The refusal holds for this identifier alone; identifier 1 is still accepted.
    render.Refuse(4010001);
    EXPECT_EQ(0, render.AcceptPrimitive(set, 4010001));
    EXPECT_EQ(1, render.AcceptPrimitive(set, 1));
    render.DrawPrimitive(line, set, 1);
    render.DrawPrimitive(nullptr, set, 2);
    // The render keeps a reference to what it recorded. That is why the primitive can still be
    // asked for its count after this release, and why the count is 1.
    line->Release();
    ASSERT_EQ(1u, render.GetDrawn().size());
    EXPECT_TRUE(render.GetDrawn()[0].identified);
    EXPECT_EQ(1, render.GetDrawn()[0].identifier);
    EXPECT_EQ(1, line->GetReferenceCount());
}
