#pragma once
// A module-wide dialog reference (F_PesquisaGlobal5 and its kin) whose dialog is built the
// first time the reference is used. For its users it behaves as the plain pointer it
// replaces: from open() (initSearchDialogs) to release() (freeSearchDialogs) it yields a
// live dialog, always the same one, and null outside that span. Building a dialog's widgets
// costs the module's first screen a noticeable part of its start-up, and a session opens
// few of these dialogs or none.
//
//   F_PesquisaGlobal5->Open(...);          // built here on the first call
//   TF_PesquisaGlobal5 *d = F_PesquisaGlobal5;

namespace velta::framework::search {

template <typename Dialog>
class SharedDialog
{
public:
    SharedDialog() = default;
    SharedDialog(const SharedDialog &) = delete;
    SharedDialog &operator=(const SharedDialog &) = delete;

    // The dialog, built on first use; null outside open() ... release().
    Dialog *get() const
    {
        if (!m_dialog && m_open)
            m_dialog = new Dialog;
        return m_dialog;
    }
    Dialog *operator->() const { return get(); }
    operator Dialog *() const { return get(); }

    // Whether the dialog has been built (without building it).
    bool isBuilt() const { return m_dialog != nullptr; }

    void open() { m_open = true; }
    // Clears the reference, then frees the dialog when it was built.
    void release()
    {
        Dialog *dialog = m_dialog;
        m_dialog = nullptr;
        m_open = false;
        delete dialog;
    }

private:
    mutable Dialog *m_dialog = nullptr;
    bool m_open = false;
};

} // namespace velta::framework::search
