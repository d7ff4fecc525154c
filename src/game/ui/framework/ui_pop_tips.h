#pragma once
// One toast: a strip that grows in, stays and fades out, then hands itself back.

#include <functional>
#include <string>

#include "engine/tween/tween_handle.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"

namespace Tolvo {

class UIPopTips : public engine::View {
public:
    float fadeInTime = 0.2f;
    float stayTime = 1.2f;
    float fadeOutTime = 0.4f;

    // customStayTime below 0 keeps the item's own stay time.
    void Play(const std::string& msg, std::function<void()> onHide, float customStayTime);
    void OnReuse();
    // Stop the running toast where it is, without finishing it.
    void ClearAnimation() { OnReuse(); }
    void OnRecycle() { ClearAnimation(); }

    float Width() const;
    float Height() const;

protected:
    void Bind(engine::Binder& b) override;

private:
    engine::Node* root = nullptr;
    engine::Node* label = nullptr;
    engine::Label* msg = nullptr;
    engine::SequenceHandle mAnimSeq;
};

}  // namespace Tolvo
