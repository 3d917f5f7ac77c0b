#pragma once
// The values of the inter-program data server (IpcServer): the topics it serves, the data
// request of a client, and the program's answer. Texts are in the internal code page.
#include <string>

class IpcServer;

// A topic that clients may ask for data. The server does not own its topics; a topic that is
// destroyed leaves its server.
class IpcTopic {
public:
    explicit IpcTopic(const char* name);
    IpcTopic(const IpcTopic&) = delete;
    IpcTopic& operator=(const IpcTopic&) = delete;
    ~IpcTopic();

    const char* GetName() const { return m_name.c_str(); }

private:
    friend class IpcServer;
    std::string m_name;
    IpcServer* m_server = nullptr;
};

// A client asks for the data of an item of a topic.
class IpcDataRequestEvt {
public:
    IpcDataRequestEvt(std::string topic, std::string item)
        : m_topic(std::move(topic)), m_item(std::move(item)) {}

    const char* GetTopic() const { return m_topic.c_str(); }
    const char* GetItem() const { return m_item.c_str(); }

private:
    std::string m_topic;
    std::string m_item;
};

// The answer to a data request: a copy of length bytes of data (a text with its terminating
// zero, which the length counts), or no data at all (null data or length 0). The client
// receives the text up to its first zero byte.
class IpcTopicData {
public:
    IpcTopicData() = default;
    IpcTopicData(const void* data, unsigned long length)
        : m_bytes(data && length ? std::string(static_cast<const char*>(data), length) : std::string()),
          m_hasData(data && length) {}

    // A refusal of the program: the server sends the text (up to its first zero byte) as the
    // framing's ERROR answer, in UTF-8 with its line breaks removed. An error has no data.
    static IpcTopicData Error(const char* text) {
        IpcTopicData answer;
        answer.m_bytes = text ? text : "";
        answer.m_isError = true;
        return answer;
    }

    int hasData() const { return m_hasData; }
    int isError() const { return m_isError; }
    // Null when there is no data.
    const char* GetData() const { return m_hasData ? m_bytes.data() : nullptr; }
    unsigned long GetLength() const { return m_hasData ? m_bytes.size() : 0; }
    // The text of an error; empty for any other answer.
    const char* ErrorText() const { return m_isError ? m_bytes.c_str() : ""; }

private:
    std::string m_bytes;
    bool m_hasData = false;
    bool m_isError = false;
};
