#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

// The resource library is joined from several tables; an identifier defined twice would
// silently take the last table's text.
TEST(ResourceTables, EveryIdentifierIsDefinedOnce) {
    std::ifstream in("TovanDuzozEvadRes.res");
    ASSERT_TRUE(in) << "run from the folder that holds the resource library";
    std::map<std::string, int> seen;
    std::string line;
    int entries = 0;
    while (std::getline(in, line)) {
        // Indented lines are the entries of a menu block; the block's "menu <id>" line counts.
        if (line.empty() || line[0] == '#' || line[0] == ' ')
            continue;
        const std::string id = line.substr(0, line.find('\t'));
        ++entries;
        EXPECT_EQ(++seen[id], 1) << "identifier " << id << " defined again";
    }
    EXPECT_GT(entries, 100);
}
