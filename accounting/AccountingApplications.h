#pragma once
// The registration of the accounting applications with the application factory: the program
// calls it once at start, before the first worksheet is created or read. It registers the kinds
// that are built and the conversion of old report files (".PR1"); later calls change nothing.
void RegisterAccountingApplications();
