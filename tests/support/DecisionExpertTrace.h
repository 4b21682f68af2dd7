// What the decision expert traced of its case analyses: each analysis prints, on "Ann_DecisionExpert" when it is
// switched on, one line "Candidates (<n>): <types>; preferred <index>". The lines are read back from the session's
// trace output, in the order the analyses ran (a retry analyses again).
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "KyrTrace.h"

struct DecisionExpertCandidates {
    std::vector<int> types;
    int preferred = 0;
};

inline std::vector<DecisionExpertCandidates> TracedDecisionCandidates() {
    std::vector<DecisionExpertCandidates> analyses;
    std::istringstream lines(KyrTrace::SessionOutput());
    std::string line;
    const std::string tag = "Candidates (";
    while (std::getline(lines, line)) {
        const size_t at = line.find(tag);
        if (at == std::string::npos) continue;
        const size_t colon = line.find("): ", at);
        const size_t semicolon = line.find("; preferred ", at);
        if (colon == std::string::npos || semicolon == std::string::npos) continue;
        DecisionExpertCandidates analysis;
        std::istringstream types(line.substr(colon + 3, semicolon - colon - 3));
        for (int type; types >> type;) analysis.types.push_back(type);
        analysis.preferred = std::stoi(line.substr(semicolon + 12));
        analyses.push_back(analysis);
    }
    return analyses;
}
