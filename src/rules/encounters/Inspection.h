// What comes of the player's answer when the police ask for the papers of an illegal cargo.
#pragma once

/// Changes the live game and has the police reply. Ids that belong to other dialogs are ignored.
void AnswerInspection(int answer);
