/*
 * Builds the Content that the checks run on, from the loaded tables, the engine's assets and the
 * source tree on disk. An asset record that fails to load leaves a message in content.loadErrors
 * and an empty default in its place, so one broken file does not keep the rest from being
 * gathered. LoadContent sets the order, and its helpers fill the same Content in turn, some of
 * them reading what an earlier step stored.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "base/table_loader.h"
#include "content/content_check.h"
#include "content/content_scan.h"
#include "engine/audio/audio_clip_loader.h"
#include "engine/resources/assets.h"
#include "game/core/tables/table_manager.h"
#include "game/platform/platform_build_profile.h"

// Qt's headers come last: their keywords would clash with the game's names.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace content {

using namespace Tolvo;

namespace {

// Which key file writes each text key, so a text fault names the file to open.
void CollectTextFiles(Content& content, const std::string& sourceRoot) {
    namespace fs = std::filesystem;
    // This walks the source tree, not the assets, so sourceRoot must hold assets/text; the
    // iterator throws if that directory cannot be opened.
    for (const auto& file : fs::directory_iterator(fs::path(sourceRoot) / "assets" / "text")) {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("keys_") || file.path().extension() != ".json") {
            continue;
        }
        QFile json(QString::fromStdString(file.path().string()));
        if (!json.open(QIODevice::ReadOnly)) {
            content.loadErrors.push_back("assets/text/" + name + ": unreadable");
            continue;
        }
        const QJsonObject keys = QJsonDocument::fromJson(json.readAll()).object();
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            content.textFiles.emplace(it.key().toStdString(), "assets/text/" + name);
        }
    }
}

// Failure is told apart from an empty table only by the message added to errors, since both hand
// back a usable Record.
template <class Record>
Record LoadAssetRecord(const std::string& file, std::vector<std::string>& errors) {
    const auto text = engine::ReadAsset(file);
    if (!text) {
        errors.push_back(file + ": missing");
        return {};
    }
    auto loaded = base::LoadRecord<Record>(file, *text);
    if (!loaded) {
        errors.push_back(loaded.error().ToString());
        return {};
    }
    // The record lives inside loaded, so a plain return would copy it; the move avoids that.
    return std::move(*loaded);
}

// The clips of the sound table that the game's audio loader decodes.
void DecodeClips(Content& content) {
    engine::AudioClipLoader loader(engine::QtResourceReader(), "audio/",
                                   engine::QtLastingResources());
    // Taking addresses lets one loop serve both lists without copying either.
    for (const auto* list : {&content.sounds.clips, &content.sounds.bgms}) {
        for (const auto& entry : *list) {
            for (const auto& clip : entry.clips) {
                // A clip that does not load is simply left out of decodedClips; no error is
                // recorded at this point.
                if (loader.Load(clip)) {
                    content.decodedClips.insert(clip);
                }
            }
        }
    }
}

// The profiles are found by listing the directory, so a newly added one is loaded without a change
// here. For "platform/Foo.json" the stem "Foo" gives the name "PlatformProfile/Foo".
void LoadProfiles(Content& content) {
    for (const auto& file : engine::ListAssets("platform")) {
        // platform/<Name>.json is the resource PlatformProfile/<Name>.
        const auto name = std::filesystem::path(file).stem().string();
        if (auto profile = LoadBuildProfile("PlatformProfile/" + name)) {
            content.profiles.push_back(std::move(profile));
        } else {
            content.loadErrors.push_back(file + ": the build profile does not load");
        }
    }
}

}  // namespace

// Only the address of tables is kept, so it must outlive the returned Content.
Content LoadContent(const TableManager& tables, const std::string& sourceRoot) {
    Content content;
    content.tables = &tables;
    // This assignment replaces the whole list, so it has to come before any step that appends its
    // own errors.
    content.loadErrors = tables.LoadErrors();
    content.guide = LoadAssetRecord<GuideTable>("tables/GuideTable.json", content.loadErrors);
    content.sounds =
        LoadAssetRecord<SFXAssetTable>(std::string(kLocalSFXTablePath), content.loadErrors);
    content.effects =
        LoadAssetRecord<VFXTableFile>(std::string(kLocalVFXTablePath), content.loadErrors);
    content.subUIs = LoadAssetRecord<SubUITable>("tables/SubUITable.json", content.loadErrors);
    if (auto profile = LocalizationSystem::LocalizationProfile::LoadAsset()) {
        content.texts = std::move(*profile);
    } else {
        content.loadErrors.push_back("text/LocalizationProfile.json: missing or unreadable");
    }
    // Needs content.sounds filled in above; run earlier, it would find no clips to decode.
    DecodeClips(content);
    CollectTemplateUses(content);
    CollectCodeUses(content, sourceRoot);
    CollectCodeTexts(content, sourceRoot);
    CollectTextFiles(content, sourceRoot);
    if (auto gestures = GestureDatabase::LoadAsset()) {
        content.gestures = std::move(*gestures);
    } else {
        content.loadErrors.push_back(gestures.error());
    }
    LoadProfiles(content);
    return content;
}

}  // namespace content
