// The module's trace channels: made at load with their descriptions, inactive, on the standard error with lines
// of up to 1024 bytes; a line is printed only once the channel is switched on.
#include <gtest/gtest.h>

#include <string>

#include "KyrDftDimensionTraces.h"
#include "VelmoraTest.h"

namespace {
class DftDimensionTraces : public VelmoraTest {};

TEST_F(DftDimensionTraces, BothChannelsAreMadeInactiveWithTheirDescriptions) {
    struct Case {
        const KyrTrace& channel;
        const char *name, *description;
    };
    const Case cases[] = {{KyrDftAssocPosTrace(), "DRW_AssocPos", "Assoc Pos implementation"},
                          {KyrDftAnnDimModelTrace(), "AnnDimModel", ""}};
    for (const Case& c : cases) {
        EXPECT_STREQ(c.name, c.channel.GetName());
        EXPECT_STREQ(c.description, c.channel.GetDescription());
        EXPECT_STREQ("STDERR", c.channel.GetOutput());
        EXPECT_EQ(1024, c.channel.GetSize());
        EXPECT_EQ(0, c.channel.IsActive()) << c.name;
    }
    KyrTrace::ClearSessionOutput();
    EXPECT_EQ(0, KyrDftAssocPosTrace().TraPrint("name=%s\n", "Connector.1"));
    KyrTrace::SetActive("DRW_AssocPos", 1);
    KyrDftAssocPosTrace().TraPrint("name=%s\n", "Connector.1");
    EXPECT_NE(std::string::npos, KyrTrace::SessionOutput().find("name=Connector.1"));
}
}  // namespace
