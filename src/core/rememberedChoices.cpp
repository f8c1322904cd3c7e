/*
 * Reads and writes the choices kept under [Setup] in the settings file, either one key at a time
 * or several keys in a single write.
 */
#include "core/rememberedChoices.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/iniFile.h"
#include "platform/text/Strings.h"

int32_t rememberedChoice(const std::string& key) {
    const std::string value = gfReadIniFile(gstrIniFile, "Setup", key);
    // A blank or all-space value gives -1.
    return text::Trim(value).empty() ? -1 : fieldValue32(value);
}

void remember(const std::string& key, const std::string& value) { gfWriteIniFile(gstrIniFile, "Setup", key, value); }

void remember(std::initializer_list<std::pair<std::string, std::string>> values) {
    std::vector<IniEdit> edits;
    // Every pair becomes an edit of [Setup], written together in one call.
    for (const auto& [key, value] : values) edits.push_back({"Setup", key, value});
    writeIniEdits(gstrIniFile, edits);
}
