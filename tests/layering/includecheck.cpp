/*
 * Finds the #include lines that break the order of the libraries. ProgramLayers gives the order as
 * a table in which the position is the rank. FindUpwardIncludes turns the table into a map from
 * folder to rank, walks the folders below root and compares the rank of each include's first
 * folder with that of the including file. Lines are matched as plain text without a preprocessor,
 * so an include under a false #if counts too.
 */
#include "tests/layering/includecheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace fs = std::filesystem;

const std::vector<TLayer>& ProgramLayers() {
    // Moving a row changes what its library may include. document, at rank 6, stands above
    // terminal (2) and ui (3), so rank alone would allow them; the third member forbids them.
    static const std::vector<TLayer> layers = {
        {"text", {"text"}},
        {"system", {"system"}},
        {"terminal", {"terminal"}},
        {"ui", {"ui"}},
        {"state", {"state"}},
        {"exec", {"exec"}},
        {"document", {"document"}, {"terminal", "ui"}},
        {"editor", {"editor"}},
        {"controls", {"controls"}},
        {"custom", {"custom"}},
        {"app", {"app"}},
    };
    return layers;
}

std::vector<TUpwardInclude> FindUpwardIncludes(const std::string& root, const std::vector<TLayer>& layers) {
    std::map<std::string, std::size_t> rankOfFolder;
    for (std::size_t rank = 0; rank < layers.size(); ++rank)
        for (const std::string& folder : layers[rank].Folders) rankOfFolder[folder] = rank;

    // Captures the folder before the first slash. Names in angle brackets or without a folder do
    // not match, nor does a line that starts with //.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    std::vector<TUpwardInclude> found;
    // Reports come by folder name, then in the unspecified order of the directory walk.
    for (const auto& [folder, rank] : rankOfFolder) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const auto target = rankOfFolder.find(m[1].str());
                if (target == rankOfFolder.end()) continue;
                const std::vector<std::string>& shunned = layers[rank].Shunned;
                const bool shuns = std::find(shunned.begin(), shunned.end(), layers[target->second].Library) != shunned.end();
                // system (1) including terminal (2) is reported for its rank, document (6)
                // including ui (3) for the shunned list. Equal ranks pass.
                if (target->second <= rank && !shuns) continue;
                TUpwardInclude up;
                up.File = fs::relative(entry.path(), root).string();
                up.Line = number;
                up.Included = m[0].str().substr(m[0].str().find('"'));
                up.Text = up.File + ":" + std::to_string(number) + " includes " + up.Included + " (" +
                          layers[target->second].Library + (shuns ? " shunned by " : " above ") + layers[rank].Library + ")";
                found.push_back(up);
            }
        }
    }
    return found;
}
