// The commands that work on the database as a whole: converting an old database.
#pragma once

// Convert old Quillmont Database: the old "NUMBER.DAT" chosen, its folder converted into a new
// database that becomes the open one. Offered only while the database may be reset, that is
// while no series or league is in play, since a new database ends whatever was in play.
void ConvertOldDatabaseCommand();
