#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/reactive/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"

class Camera;

/// One object for a `SceneCreater` to place. The odd spellings here and below are public names.
struct SceneCreaterData {
    int instanceID = 0;
    /// `template` itself is a keyword.
    ObjectTemplate template_;
    Vec3 localPostion{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{1};
    /// Nothing reads it.
    bool isCulling = true;
};

/// How long one object took to make.
struct CreateTimer {
    ObjectTemplate template_;
    /// Milliseconds.
    float createTime = 0;
};

/// Places its entries when the scene starts, one a frame, so that a heavy scene comes in without a hitch.
class SceneCreater : public Component {
public:
    std::vector<SceneCreaterData> dataList;
    /// Nothing reads it.
    bool autoCreateScene = false;
    /// Publishes true when every entry has been placed.
    Subject<bool> onComplate;
    /// Numbers the objects and logs how long each took.
    bool isDebug = false;
    /// Nothing reads it.
    Ref<Camera> targetCamear;

    void CreateScene() { Run(InstanceObjects()); }
    void InstanceAsync() { CreateScene(); }
    void AddData(const ObjectTemplate& source, const SceneCreaterData& entry);
    bool IsRegister(const SceneCreaterData& entry) const;

private:
    void Start() override;
    Routine InstanceObjects();
};
