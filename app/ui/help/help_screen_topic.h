#pragma once

#include <QList>
#include <QString>

// The questions of the help screen, in the order it lists them.
enum class HelpScreenTopic {
    howScan, howLight, howDistance, howImport, howManual, howCreate,
    howBatch, howDelete, howDisable, howView, sound, stillProblems
};

const QList<HelpScreenTopic>& helpScreenTopics();
QString helpScreenTopicName(HelpScreenTopic topic);
// The catalog keys of the topic's question and of its answer (a small HTML fragment).
QString helpScreenTopicQuestionKey(HelpScreenTopic topic);
QString helpScreenTopicAnswerKey(HelpScreenTopic topic);
