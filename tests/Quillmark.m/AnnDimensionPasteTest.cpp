// The paste of a dimension of the annotation modeler: added to the target context, built as a pasted dimension,
// isolated first in a context of type 13 and after the build when its connection holds geometry of another
// place, then connected under the context and announced. Any failure raises "Unpastable Dimension".
#include <vector>

#include "KyrAnnDimFactory.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrIAnnConnectorInternal.h"
#include "PasteFixture.h"
#include "SketchConstraint.h"

namespace {
class InternalConnector : public KyrIAnnConnectorInternal {};
// An applicative connector that ties nothing: only being one counts here.
class ApplicativeConnector : public KyrIAnnApplicativeConnectorBase {
public:
    HRESULT GetConnectorData(KyrListValKyrBaseUnknown_var&) override { return E_FAIL; }
};

class AnnDimensionPaste : public PasteTest {
protected:
    AnnDimensionPaste() {
        KyrAnnDimFactory::AttachPasteModel();
        ccp::Attach<KyrIAnnConnectorInternal, InternalConnector>("TestInternalConnector");
        ccp::Attach<KyrIAnnApplicativeConnectorBase, ApplicativeConnector>("TestApplicativeConnector");
        // Its subscription, seen (the drafting dimension's own needs early objects a bare dimension has not).
        ccp::Attach<KyrIDrwSubscriber, ccp::Subscriber>("AnnDimension", true);
        KyrAnnDimFactory factory(drawing.view.get());
        dimension = factory.CreateAnnDimension(1, KyrListPtrKyrAnnSelection(), nullptr, 0, 0, nullptr, 0, 0);
    }
    // A connection of the dimension holding the components given: a 2D sketch constraint of the drawing on them
    // (its geometry connection lists its elements; an "AnnGeometryConnection" would aggregate its components, so
    // that none could lie in a view).
    void Connect(const std::vector<KyrBaseUnknown_var>& components) {
        connection = MakeUnplacedSketchConstraint(drawing, 0, components);
        ASSERT_TRUE(connection);
        KyrAnnDimFactory::SetGeometryConnection(dimension.get(), connection.get());
    }
    // Pastes the dimension; what was raised, empty when nothing.
    std::string PasteOnto(KyrBaseUnknown* target) {
        return Paste(KyrISpecObject_var(dimension.get()), AsFeature(target));
    }
    std::vector<int>& Isolations() { return KyrAnnDimFactory::Isolations(dimension.get()); }
    std::vector<int>& Builds() { return KyrAnnDimFactory::Builds(dimension.get()); }
    bool Announced() const {
        for (KyrBaseUnknown* created : KyrDibVisuEventsToolbox::Created())
            if (created == dimension->GetImpl()) return true;
        return false;
    }
    // The father the dimension's last announced creation named (null when none or no creation).
    KyrBaseUnknown* AnnouncedFather() const {
        KyrBaseUnknown* father = nullptr;
        for (const KyrDibVisuEventsToolbox::Event& event : KyrDibVisuEventsToolbox::Events())
            if (event.kind == "Create" && event.object == dimension->GetImpl()) father = event.other;
        return father;
    }
    std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> ConnectionsOfDimension() const {
        std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> pairs;
        for (const auto& [holder, object] : KyrDibVisuEventsToolbox::Connected())
            if (object == dimension->GetImpl()) pairs.emplace_back(holder->GetImpl(), object);
        return pairs;
    }

    KyrBaseUnknown_var dimension;
    KyrISpecObject_var connection;
};

const char* const kUnpastable = "KyrAnnBaseError: Unpastable Dimension";
}  // namespace

TEST_F(AnnDimensionPaste, AViewTakesTheDimensionBuildsItAsPastedAndConnectsIt) {
    ASSERT_TRUE(dimension);
    EXPECT_EQ("", PasteOnto(otherView.get()));
    EXPECT_EQ(std::vector<int>{17}, Builds());
    EXPECT_TRUE(Isolations().empty());
    EXPECT_EQ((std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>{{otherView->GetImpl(), dimension->GetImpl()}}),
              ConnectionsOfDimension());
    EXPECT_TRUE(Announced());
    ASSERT_FALSE(ConnectionsOfDimension().empty());
    EXPECT_EQ(ConnectionsOfDimension().back().first, AnnouncedFather());
    EXPECT_EQ(1, (ccp::Double<KyrIDrwSubscriber, ccp::Subscriber>(dimension.get())->subscriptions));
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

TEST_F(AnnDimensionPaste, AContextOfType13IsolatesItBeforeTheBuild) {
    KyrISpecObject_var placed = drawing.MakeFeature("TestPlacedElement", "placed", true);
    auto context = KyrAdopt(new paste::OtherContext(13));
    paste::PlacedElement::Context() = static_cast<KyrIAnn2DPresentationContext*>(context.get());
    EXPECT_EQ("", PasteOnto(placed.get()));
    EXPECT_EQ(std::vector<int>{0}, Isolations());
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{dimension->GetImpl()}, context->added);
    EXPECT_EQ(std::vector<int>{17}, Builds());
    // The context answered by the placed element, not the element, holds the dimension in the display.
    ASSERT_EQ(1u, ConnectionsOfDimension().size());
    EXPECT_EQ(context->GetImpl(), ConnectionsOfDimension()[0].first);
}

TEST_F(AnnDimensionPaste, GeometryOfAnotherPlaceIsolatesItAfterTheBuild) {
    struct Case {
        const char* name;
        const char* lateType;
        int where;  // 0 the target view, 1 another view, 2 no father
        bool isolated;
    };
    const Case cases[] = {
        {"element in the target view", "TestPlainElement", 0, false},
        {"element in another view", "TestPlainElement", 1, true},
        {"element without father", "TestPlainElement", 2, true},
        {"internal connector in the target view", "TestInternalConnector", 0, true},
        {"applicative connector in another view", "TestApplicativeConnector", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KyrISpecObject_var component = drawing.MakeFeature(c.lateType, "component", false);
        if (c.where != 2) {
            ASSERT_EQ(S_OK, (c.where == 0 ? otherView : otherSheetView)->AddComponent(component.get()));
        }
        Connect({KyrBaseUnknown_var(component.get())});
        Isolations().clear();
        Builds().clear();
        EXPECT_EQ("", PasteOnto(otherView.get()));
        EXPECT_EQ(std::vector<int>{17}, Builds());
        EXPECT_EQ(c.isolated ? std::vector<int>{0} : std::vector<int>{}, Isolations());
    }
}

TEST_F(AnnDimensionPaste, EachFailureRaisesUnpastableDimension) {
    // A build that fails: nothing is connected.
    KyrAnnDimFactory::SetBuildAnswer(dimension.get(), 1);
    EXPECT_EQ(kUnpastable, PasteOnto(otherView.get()));
    EXPECT_TRUE(ConnectionsOfDimension().empty());
    EXPECT_FALSE(Announced());
    KyrAnnDimFactory::SetBuildAnswer(dimension.get(), S_OK);
    // No target, or a placed element in no context: before anything is built.
    Builds().clear();
    EXPECT_EQ(kUnpastable, Paste(KyrISpecObject_var(dimension.get()), nullptr));
    KyrISpecObject_var placed = drawing.MakeFeature("TestPlacedElement", "placed", true);
    EXPECT_EQ(kUnpastable, PasteOnto(placed.get()));
    EXPECT_TRUE(Builds().empty());
    // A dimension that reaches no connection holder.
    KyrAnnDimFactory::SetGeometryConnection(dimension.get(), nullptr, false);
    EXPECT_EQ(kUnpastable, PasteOnto(otherView.get()));
    EXPECT_EQ(std::vector<int>{17}, Builds());
    EXPECT_EQ(3u, Checks().size());
}

TEST_F(AnnDimensionPaste, ItPointsAtNothing) {
    KyrListValKyrBaseUnknown_var first, second;
    first.Append(KyrBaseUnknown_var(otherView.get()));
    second.Append(KyrBaseUnknown_var(otherView.get()));
    EXPECT_EQ(S_OK, KyrIDrwElement_var(dimension.get())->GetPointedElements(first, second));
    EXPECT_EQ(0, first.Size());
    EXPECT_EQ(0, second.Size());
}
