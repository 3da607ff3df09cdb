#pragma once

#include "platform/scene/Component.h"
#include "stream/avatar/StreamerDataRow.h"

class Image;
class Label;

/// One side's life in a battle, with its bar, name and portrait.
class BattleLifeGaze : public Component {
public:
    Ref<Image> lifeGazeBar;
    Ref<Label> nameLabel;
    Ref<Image> icon;
    double lifeMax = 0;
    double lifeNow = 0;
    /// The rival's gauge keeps a copy of its row.
    StreamerDataRowPtr data;

    /// A rival's life grows with its place on the ladder.
    void Init(const StreamerDataRow& d);
    /// The player's grows with the level of the stream.
    void InitPlayer(const StreamerDataRow& d, float rate);
    void TakeDamage(double value);
    void Kill();
    bool isDead() const { return _isDead; }

private:
    void Fill(const StreamerDataRow& look, std::string name, double life);

    bool _isDead = false;
};
