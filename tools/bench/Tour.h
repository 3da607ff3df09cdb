#pragma once

#include <map>
#include <string>

#include "drive/Driver.h"

/// A late player's walk through every window and scene of a freshly started game, by real input. Nothing has been
/// drawn before, so each picture, glyph and shader is made when it is first needed. GLOWREACH_LOG=1 lists the times.
class Tour {
public:
    /// Milliseconds by name. A frame counts with the game's own work and its finished drawing.
    using Times = std::map<std::string, double>;

    /// The slowest frame of each window's first opening.
    Times openings;
    /// All the frames from the one that takes the press to the new scene's first, added up.
    Times sceneChanges;

    /// `provide` adds services before the game starts.
    explicit Tour(const std::string& locale, const std::function<void()>& provide = {});

private:
    void SeeGreetings();
    void SeeMenus();
    void SeeLadder();
    void SeeEditor();
    void SeeVisit();
    void SeeSurprises();
    void SeeBattle();

    double TimedFrame();
    /// Taps the control; the next frame takes the click.
    void Touch(std::string_view path);
    /// Times frames until `shown` is seen, and then until a window would have come to rest.
    void Watch(const std::string& name, std::string_view shown);
    void Open(const std::string& button, std::string_view shown);
    /// Runs the game undrawn until `shown` comes up by itself.
    void Await(const std::string& shown);
    /// For a window that this player is past the moment of.
    void Provoke(const std::string& shown, const std::function<void()>& action);
    void Close();
    void ChangeScene(std::string_view button);
    /// Shows every entry of the list once, which counts towards the memory only.
    void ScrollThrough(std::string_view path);

    TempFolder folder;
    Driver driver;
};
