#pragma once
// One active status on a character: the template it was made from and how many layers it has.
namespace Model::Logic {

class CharStatusRes {
public:
    // The status template (ECharStatusModel) id.
    int MoldeID = 0;
    int m_AddBufferCount = 0;
};

}  // namespace Model::Logic
