#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <gtest/gtest.h>

namespace test {

// Whether a person sees the item and can use it: it is visible, its middle lies inside the window
// and inside every clipping item above it,
// it and every item above it in the tree are at full opacity, no navigator above it
// is moving its pages, the first item under its middle that
// takes a click belongs to the item's own page or pop-up, and the window shows more than one colour.
::testing::AssertionResult drawnAndUsable(QQuickWindow* window, QQuickItem* item);

// Every stored record picture that the window shows was decoded no larger than the image item that
// draws it; fails too when the window shows none.
::testing::AssertionResult recordPicturesDecodedToTheirSize(QQuickWindow* window);

// The top-most item under a point of the window that takes pointer input, as the window would
// deliver a press there.
QQuickItem* inputTakerAt(QQuickWindow* window, QPointF scenePoint);

// The keys are on the control or on a part of it (a list's current row, a field's input), and a
// person sees it: a text field by its own border, any other control by the outline it shows round
// itself or its current row (an item named "…Focus").
::testing::AssertionResult keysShownOn(QQuickWindow* window, QQuickItem* control);

// As keysShownOn, once the page or list that moves to show the keys has got there; fails when it
// does not within the time a busy machine may take.
::testing::AssertionResult keysComeToShowOn(QQuickWindow* window, QQuickItem* control);

}  // namespace test
