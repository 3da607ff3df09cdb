/*
 * Opens and closes the ladder's window and has its rows rebuilt when they may have changed.
 */
#include "career/ladder/ModalRankManager.h"

#include "career/ladder/StreamerDataManager.h"
#include "career/ladder/UpdateRankManagerView.h"
#include "platform/reactive/Broker.h"

void ModalRankManager::Start() {
    rankManager->Init();
    Close();
    Subscribe(Broker::Of<UpdateRankManagerView>(), [this](const UpdateRankManagerView&) {
        if (isOpen) rankManager->CreateData();
    });
}

void ModalRankManager::Open() {
    if (_sq.Open(*this, *modalView, *rankWindow, isOpen)) rankManager->CreateData();
}

void ModalRankManager::Close() {
    // Time returns to normal speed only when `_sq` reports that it closed the window.
    if (_sq.Close(*modalView, isOpen)) Loop().timeScale = 1;
}
