// frmEnterName drawn with ImGui.
#include "ui/record_entry.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace zembrol {

namespace {
// Keeps the edited name within its letters: typing or pasting past the limit cuts the
// text after the last letter that fits.
int KeepNameLetters(ImGuiInputTextCallbackData* data) {
    // UserData is the dialog's maxLetters, which DrawRecordEntry passes only when it is above
    // zero, so the limit here is at least one letter.
    const size_t maxLetters = *static_cast<const size_t*>(data->UserData);
    size_t letters = 0;
    for (int k = 0; k < data->BufTextLen; ++k) {
        // A UTF-8 continuation byte (10xxxxxx) never starts a letter, so only lead bytes are
        // counted: "Жук" is six bytes but three letters.
        if ((static_cast<unsigned char>(data->Buf[k]) & 0xC0) == 0x80) continue;   // inside a letter
        // k is the first byte of the first letter past the limit, so deleting from k to the end
        // keeps exactly maxLetters letters: with a limit of 2, "abc" reaches 3 at k = 2 and
        // DeleteChars(2, 1) leaves "ab".
        if (++letters > maxLetters) {
            data->DeleteChars(k, data->BufTextLen - k);
            break;
        }
    }
    return 0;
}
}  // namespace

// The "###" part fixes the popup's ID, so the popup stays the same while its visible title
// changes; the popup is opened again on any frame where it is not open.
RecordEntryChoice DrawRecordEntry(RecordEntryDialog& d, const std::string& title, float scale, DialogKey key) {
    const std::string name = title + "###frmEnterName";
    if (!ImGui::IsPopupOpen(name.c_str())) ImGui::OpenPopup(name.c_str());
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(size.x / 2, size.y / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(360 * scale, 0));
    // A frame where the modal is not shown is reported as Cancel.
    if (!ImGui::BeginPopupModal(name.c_str(), nullptr, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove))
        return RecordEntryChoice::Cancel;
    RecordEntryChoice choice = RecordEntryChoice::None;
    ImGui::TextWrapped("%s", d.cap1.c_str());
    ImGui::TextUnformatted(d.cap2.c_str());
    if (!d.lblNameLimit.empty()) {
        ImGui::SameLine();
        ImGui::TextDisabled("%s", d.lblNameLimit.c_str());
    }
    ImGui::SetNextItemWidth(-1);
    // After a demo game the name field and the send box are disabled together.
    ImGui::BeginDisabled(d.demoPlayed);
    // The focus is set only on the popup's first frame; setting it every frame would pull it back
    // into the field constantly.
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    // With maxLetters 0 the field takes a name of any length and no callback runs.
    if (d.maxLetters > 0)
        ImGui::InputText("##txtName", &d.name, ImGuiInputTextFlags_CallbackEdit, KeepNameLetters, &d.maxLetters);
    else
        ImGui::InputText("##txtName", &d.name);
    ImGui::Checkbox((d.chkSend + "##chkSend").c_str(), &d.send);
    ImGui::EndDisabled();
    // lblGotoRecords: a link to the records page, underlined under the pointer.
    ImGui::TextColored(ImVec4(0.35f, 0.55f, 1.0f, 1.0f), "%s", d.lblGotoRecords.c_str());
    if (ImGui::IsItemHovered()) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        const ImVec2 from = ImGui::GetItemRectMin(), to = ImGui::GetItemRectMax();
        ImGui::GetWindowDrawList()->AddLine(ImVec2(from.x, to.y), to, ImGui::GetColorU32(ImVec4(0.35f, 0.55f, 1.0f, 1.0f)),
                                            scale);
    }
    // Clicking the link closes the popup too; per the enum's description, the caller shows it
    // again.
    if (ImGui::IsItemClicked(ImGuiMouseButton_Left)) choice = RecordEntryChoice::GotoRecords;
    ImGui::Spacing();
    const ImVec2 button(96 * scale, 28 * scale);
    // This right-aligns the two buttons: two button widths, the spacing between them and the
    // window's right padding.
    ImGui::SetCursorPosX(ImGui::GetWindowWidth() - 2 * button.x - ImGui::GetStyle().ItemSpacing.x -
                         ImGui::GetStyle().WindowPadding.x);
    if (ImGui::Button((d.okCap + "##cmdOK").c_str(), button) || key == DialogKey::Enter)
        choice = RecordEntryChoice::Ok;
    ImGui::SameLine();
    // Cancel is tested last, so in the same frame it overrides an OK or link choice.
    if (ImGui::Button((d.cancelCap + "##cmdCancel").c_str(), button) || key == DialogKey::Escape)
        choice = RecordEntryChoice::Cancel;
    // Any choice closes the popup, GotoRecords included.
    if (choice != RecordEntryChoice::None) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    return choice;
}

}  // namespace zembrol
