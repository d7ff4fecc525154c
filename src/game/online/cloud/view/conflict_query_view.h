#pragma once
// The save-conflict dialog in the overlay: one summary panel per side, each with its own confirm
// button, and the restart warning, shown only while the game is played. The overlay opens it for
// a pending conflict; a choice that succeeds closes it.

#include <functional>
#include <string>

#include "base/clock.h"
#include "base/signal.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"
#include "game/online/cloud/cloud_sync_types.h"

namespace Tolvo {

class CloudSyncManager;
class UIButton;

// One side's panel: its text and its confirm button.
class ConflictSummaryView {
public:
    void Refresh(const SaveConflict::VersionSummary* summary);
    // "yyyy-MM-dd HH:mm:ss" of the game clock's ticks; "Unknown" for 0 or less.
    static std::string FormatSaveTime(base::Ticks ticks);
    // The device and coin texts a player reads: "this device" for the local side, words for a
    // device or coin count the summary could not tell.
    static std::string DeviceText(const SaveConflict::VersionSummary& summary);
    static std::string CoinsText(const SaveConflict::VersionSummary& summary);

    engine::Label* infoText = nullptr;
    UIButton* btnConfirm = nullptr;
};

class ConflictQueryView : public engine::View {
public:
    using Callback = std::function<void(const CloudSyncResult*)>;

    // `metadata` is the result that reported the conflict; it is not needed to show it.
    void Show(CloudSyncManager* cmgr, const CloudSyncResult* metadata, Callback callback);
    void Hide();
    bool IsShown() const;

    ConflictSummaryView localVersionInfo;
    ConflictSummaryView otherVersionInfo;

protected:
    void Bind(engine::Binder& b) override;

private:
    void Choose(SaveConflict::Source side);

    engine::Label* queryText = nullptr;
    engine::Label* restartWarning = nullptr;
    CloudSyncManager* mManager = nullptr;
    Callback mCallback;
    base::ScopedConnection mLocal;
    base::ScopedConnection mCloud;
};

}  // namespace Tolvo
