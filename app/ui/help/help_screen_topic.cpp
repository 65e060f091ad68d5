/*
 * Maps each help topic to its analytics name and to the catalog keys of its question and answer,
 * using one table whose rows follow the enum's order. Lookups index the table by the enumerator's
 * integer value. The topic list is the table's first column, built once.
 */
#include "ui/help/help_screen_topic.h"

namespace {

// One row of the table. The three strings are Latin-1 literals with static lifetime.
struct TopicKeys {
    HelpScreenTopic topic;
    const char* name;
    const char* question;
    const char* answer;
};

// Row i must hold the enumerator whose value is i, because keysOf reads rows by position. A topic
// added to the enum needs its row at the same place here.
constexpr TopicKeys kTopics[] = {
    {HelpScreenTopic::howScan, "howScan", "needHelpScreenQuestion1", "needHelpScreenAnswer1_1"},
    {HelpScreenTopic::howLight, "howLight", "needHelpScreenQuestion2", "needHelpScreenAnswer2"},
    {HelpScreenTopic::howDistance, "howDistance", "needHelpScreenQuestion3", "needHelpScreenAnswer3"},
    {HelpScreenTopic::howImport, "howImport", "needHelpScreenQuestion4", "needHelpScreenAnswer4"},
    {HelpScreenTopic::howManual, "howManual", "needHelpScreenQuestion5", "needHelpScreenAnswer5"},
    {HelpScreenTopic::howCreate, "howCreate", "needHelpScreenQuestion6", "needHelpScreenAnswer6"},
    {HelpScreenTopic::howBatch, "howBatch", "needHelpScreenQuestion7", "needHelpScreenAnswer7_1"},
    {HelpScreenTopic::howDelete, "howDelete", "needHelpScreenQuestion8", "needHelpScreenAnswer8"},
    {HelpScreenTopic::howDisable, "howDisable", "needHelpScreenQuestion9", "needHelpScreenAnswer9"},
    {HelpScreenTopic::howView, "howView", "needHelpScreenQuestion10", "needHelpScreenAnswer10"},
    {HelpScreenTopic::sound, "sound", "needHelpScreenQuestion12_1", "needHelpScreenAnswer12_1"},
    {HelpScreenTopic::stillProblems, "stillProblems", "needHelpScreenQuestion13", "needHelpScreenAnswer13_1"},
};

const TopicKeys& keysOf(HelpScreenTopic topic) {
    return kTopics[static_cast<int>(topic)];
}

}  // namespace

const QList<HelpScreenTopic>& helpScreenTopics() {
    // Built on the first call and shared by every later one, in table order.
    static const QList<HelpScreenTopic> topics = [] {
        QList<HelpScreenTopic> list;
        for (const TopicKeys& keys : kTopics)
            list << keys.topic;
        return list;
    }();
    return topics;
}

QString helpScreenTopicName(HelpScreenTopic topic) {
    return QString::fromLatin1(keysOf(topic).name);
}

QString helpScreenTopicQuestionKey(HelpScreenTopic topic) {
    return QString::fromLatin1(keysOf(topic).question);
}

QString helpScreenTopicAnswerKey(HelpScreenTopic topic) {
    return QString::fromLatin1(keysOf(topic).answer);
}
