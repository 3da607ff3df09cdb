#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "stream/skills/SkilDataRow.h"

class Image;
class SystemTextDataLabel;

/// One skill's entry in the help window.
class SkilHelpView : public Component {
public:
    SkilDataRowPtr skilDataRow;
    Ref<Image> icon;
    Ref<SystemTextDataLabel> nameLabel;
    Ref<SystemTextDataLabel> infoLabel;

    /// An authoring aid: names the object after its skill.
    void Rename();

private:
    void Start() override;

    std::optional<SkilDataRow> copyData;
};
